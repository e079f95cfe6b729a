#pragma once
// The placements overlay on the well (the A key): for the current pair, each placement that
// fires is labelled with its chain length and score in the column its axis blob lands in, as
// the game's own analysis (game/placement_analysis.h) plays them out. The labels of a column
// stand from its lowest landing cell upwards, the highest score lowest; an arrow tells where
// the child blob goes (↑ Up, → Right, ↓ Down, ← Left).
#include <string>
#include <vector>

#include "board/board.h"
#include "game/game_state.h"

struct OverlayLabel {
  int column = 0;  // well cell the label covers
  int row = 0;
  std::string chainText;  // the arrow and the chain length, e.g. "→3"
  std::string scoreText;  // compactScore of the score
};

struct PlacementOverlay {
  bool visible = false;
  // The analysis is redone only when the board or the pair changes (about 50 µs a position).
  bool analysed = false;
  Board board;
  CellCode axisColor = Empty;
  CellCode childColor = Empty;
  std::vector<OverlayLabel> labels;
};

// At most four characters: 840, 1.2k, 12k, 120k, 1.2M, 12M (rounded down).
std::string compactScore(int score);

// The labels for the pair (axisColor, childColor) on `board`, from a fresh analysis.
std::vector<OverlayLabel> overlayLabels(const Board& board, CellCode axisColor, CellCode childColor);

// Brings the labels up to date with the game's board and current pair.
void refreshPlacementOverlay(PlacementOverlay& o, const GameState& g);

// Draws the labels over the well while the overlay is on and the pair is under control.
void drawPlacementOverlay(PlacementOverlay& o, const GameState& g);
