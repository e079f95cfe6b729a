/*
 * Resolves a chain by alternating a vanish pass with gravity until a pass erases nothing, adding
 * up each pass's score from the chain, colour and group bonuses.
 */
#include "board/chain.h"

#include <array>

void applyGravity(Board& board) {
  for (int x = 1; x <= 6; ++x) {
    // write is the lowest row not yet filled and never passes y, so a blob only moves down and no
    // unread cell is overwritten.
    int write = 1;
    for (int y = 1; y <= 14; ++y) {
      const CellCode c = board.at(x, y);
      if (c == Empty) continue;
      if (y != write) {
        board.at(x, write) = c;
        board.at(x, y) = Empty;
      }
      ++write;
    }
  }
}

int chainBonus(int stepIndex) {
  static constexpr std::array<int, 3> firstSteps{0, 8, 16};
  if (stepIndex < 3) return firstSteps[stepIndex];
  return 32 * (stepIndex - 2);
}

int colorBonus(int colorCount) {
  static constexpr std::array<int, 5> table{0, 0, 3, 6, 12};
  return table[colorCount];
}

int groupBonus(int groupSize) {
  if (groupSize <= 4) return 0;
  if (groupSize >= 11) return 10;
  return groupSize - 3;
}

int stepScore(const ChainStep& step, int stepIndex) {
  int bonus = chainBonus(stepIndex) + colorBonus(step.colorCount);
  for (int size : step.groupSizes) bonus += groupBonus(size);
  // Without this a plain first step would score nothing: four blobs of one colour give 1 * 4 * 10
  // = 40. The same group as the second step has bonus 8 and gives 320.
  if (bonus == 0) bonus = 1;
  return bonus * step.erased * 10;
}

void resolveChain(Board& board, ChainResult& result) {
  result.score = 0;
  for (int i = 0; i < 20; ++i) {
    ChainStep step;
    eraseGroups(board, step);
    // Stopping before the push keeps the empty last pass out of steps, and so out of chainCount.
    if (step.erased <= 0) break;
    result.score += stepScore(step, i);
    result.steps.push_back(std::move(step));
    applyGravity(board);
  }
  result.chainCount = static_cast<std::int32_t>(result.steps.size());
}
