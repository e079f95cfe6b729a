#pragma once
// "シンプル": a depth-first search over the current pair and the two after it that judges every
// board it reaches by a static evaluation: a shallow-valley surface, and the best chain one
// more blob could set off. Chains fired on the way are played out but not scored.
#include "board/board.h"
#include "game/sequence.h"

struct SimpleSearchRecord {
  int bestValue = -1;              // -1 while no board has been judged
  Move bestFirstMove = NoMove;     // depth-0 placement of the best path
  Move currentFirstMove = NoMove;  // depth-0 placement of the path being searched
  Board bestBoard{};               // the board right after the best placement, before its chain
};

// Places pair `depth` of `next` every distinct way on copies of `board`, plays the chain out,
// and judges the board (then searches below it) unless cell (3, 12) is still filled.
void SearchSimple(const Board& board, const NextSequence& next, int depth, int maxDepth,
                  SimpleSearchRecord& record);

// Shape (0..500, a multiple of 50) plus the best single-blob chain potential. Changes `board`
// while it runs and restores it before returning.
int EvaluateSimple(Board& board);
