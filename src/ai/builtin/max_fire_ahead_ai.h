#pragma once
// The depth-first fire search of "最大点発火（2手先）": every placement of pairs 0..maxDepth of
// the sequence, keeping the path on which the single highest-scoring chain fires.
#include "board/board.h"
#include "game/sequence.h"

struct FireSearchRecord {
  int bestScore = -1;              // -1 while nothing has fired
  Move bestFirstMove = NoMove;     // depth-0 placement of the best path
  Move currentFirstMove = NoMove;  // depth-0 placement of the path being searched
  Board bestBoard{};               // the board right after the best firing placement
};

// Places pair `depth` of `next` every distinct way on copies of `board`, judges each fire,
// and goes one pair deeper while cell (3, 12) stays empty and depth < maxDepth.
void SearchFires(const Board& board, const NextSequence& next, int depth, int maxDepth,
                 FireSearchRecord& record);
