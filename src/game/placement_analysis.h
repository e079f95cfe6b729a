#pragma once
// What each of the 22 placements of the current pair would do on a board, told by the game's
// own code and no other: the window's pair commands say whether the pair can be steered there,
// the preview says what the window shows for it, and the drop, the step machine and the settle
// play the turn out exactly as a game does. The `analyse` command prints it; a view can lay it
// over the well (one entry per placement, in PlacementTable order).
#include <array>
#include <vector>

#include "board/board.h"
#include "board/groups.h"

struct PlayedStep {
  ChainStep step;  // what vanished
  int score = 0;   // the points the game gave for it
};

struct PlacementOutcome {
  Move move;
  bool reachable = false;  // the window's keys steer the pair there from the spawn
  bool free = false;       // both start cells empty; when they are not, the drop overwrites them
  // The drop played out as a game plays it (no cap on the chain).
  int chainCount = 0;
  int score = 0;
  std::vector<PlayedStep> steps;
  // The well after the settle (row 14 emptied) and a few figures of it.
  Board settled;
  std::array<int, 6> heights{};  // highest taken row of columns 1..6, 0 for an empty column
  int groupsOfTwo = 0;
  int groupsOfThree = 0;
  bool endsGame = false;  // a game the tools play would be over (cell (3, 12) taken)
  // What the window's preview shows with the pair there: the trial placement the AIs use too,
  // which differs from the drop on taken start cells, on an Up child left in row 14 and after
  // 20 chain steps.
  int previewChainCount = 0;
  int previewScore = 0;
};

using PlacementOutcomes = std::array<PlacementOutcome, PlacementTable.size()>;

// Every placement of the pair (axisColor, childColor) on `board`, in PlacementTable order.
PlacementOutcomes analysePlacements(const Board& board, CellCode axisColor, CellCode childColor);

// PlacementTable indices from the highest score down, a longer chain first at an equal score,
// and table order after that.
std::array<int, PlacementTable.size()> rankedByScore(const PlacementOutcomes& outcomes);
