#include "play/seeded_game.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "game/turn.h"
#include "replay/replay_rebuild.h"
#include "stats/stats.h"

namespace cli {

GameRecord playSeededGame(const MoveChooser& ai, std::uint32_t seed, int gameIndex, int moveLimit,
                          GameState& g, const std::function<void(int move)>& onMove) {
  std::seed_seq seeds{seed, static_cast<std::uint32_t>(gameIndex)};
  std::mt19937 random(seeds);
  initialiseGame(g, [&random] { return static_cast<std::uint32_t>(random()); });

  GameRecord record;
  record.game = gameIndex;
  for (int move = 0; move < moveLimit; ++move) {
    if (onMove) onMove(move);
    // The run command's copies: pair 0 is the current pair.
    const NextSequence next = rotatedSequence(g.sequence, currentPair(g));
    const auto t0 = std::chrono::steady_clock::now();
    const Move answer = ai(g.board, next);
    const auto t1 = std::chrono::steady_clock::now();
    record.decisionMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    // An answer that is not one of the 22 placements leaves the pair at the spawn position.
    if (isValidPlacement(answer)) {
      g.pairX = answer.x;
      g.pairRotation = answer.r;
    }

    dropPair(g);
    const bool fired = g.stepState != Control;
    // The step machine with its waits cut to nothing: the same steps, in the same order.
    while (g.stepState != Control) {
      g.stepTimer = 0;
      advanceChain(g);
    }
    ++record.moves;
    if (fired) {
      ++record.chainsFired;
      record.longestChain = std::max(record.longestChain, g.chainCount);
    }
    if (g.board.at(3, 12) != Empty) {
      record.toppedOut = true;
      break;
    }
  }
  record.totalScore = g.totalScore;
  record.rebuildsDifferently = firstRebuildMismatch(g) != 0;
  record.decisionMedianMs = median(record.decisionMs);
  record.decisionMaxMs = maximum(record.decisionMs);
  return record;
}

}  // namespace cli
