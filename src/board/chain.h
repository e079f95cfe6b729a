#pragma once
// Gravity, the score of one chain step and whole-chain resolution.
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/groups.h"

struct ChainResult {
  std::int32_t score = 0;
  std::int32_t chainCount = 0;
  std::vector<ChainStep> steps;
};

// Lets every blob of rows 1..14 fall as far as it can, column by column, keeping its order.
void applyGravity(Board& board);

// Bonus of the step at 0-based index `stepIndex`; from index 3 on it is 32 x (index - 2),
// also past the 19 entries of the table, so arbitrarily long chains keep scoring by the rule.
int chainBonus(int stepIndex);
int colorBonus(int colorCount);
int groupBonus(int groupSize);

// Points of one vanish pass at 0-based step index `stepIndex`.
int stepScore(const ChainStep& step, int stepIndex);

// Plays the chain out on `board` (at most 20 steps) and fills `result`.
void resolveChain(Board& board, ChainResult& result);
