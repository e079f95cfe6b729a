#pragma once
// Pieces shared by the depth-first AIs that walk the placement table pair by pair.
#include <vector>

#include "board/board.h"
#include "game/sequence.h"
#include "sys/console.h"

// How many entries of the placement table to try for pair `depth`: entries 0..10 already
// cover every distinct placement of a pair of two equal colours.
int placementEntryCount(const NextSequence& next, int depth);

// The board after the placements of `path` (pair firstDepth first), each earlier one's chain
// resolved, and the last one's chain not: the board a search records as its best.
Board boardBeforeLastChain(Board board, const NextSequence& next, int firstDepth,
                           const std::vector<Move>& path);

// The closing report of a depth-first search: "発火不可" when nothing was recorded (best -1),
// otherwise the recorded board and the best value with no label.
void printSearchOutcome(int best, const Board& bestBoard, Console& console);
