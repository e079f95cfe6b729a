/*
 * Plays one seeded game by asking the AI for each pair and timing only that call. The answer is
 * put on the pair, or reported as missed, before the pair is dropped and the turn finished. The
 * game itself stays in the caller's state, while the figures go into the returned record.
 */
#include "play/seeded_game.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "ai/runner.h"
#include "game/turn.h"
#include "position/position_save.h"
#include "sys/printable_text.h"
#include "replay/replay_rebuild.h"
#include "stats/stats.h"

namespace cli {

namespace {
std::string missReason(const Decision& d) {
  if (d.faulted()) return "the AI faulted: " + printableText(d.fault) + "; no move";
  return wrongAnswerLine(d.move).substr(2);  // without the console's "> "
}
}  // namespace

GameRecord playSeededGame(const MoveChooser& ai, std::uint32_t seed, int gameIndex, int moveLimit,
                          GameState& g, const GameWatch& watch) {
  // Both numbers feed the generator, so game k can be played alone, in any order or on any worker,
  // and still get the same sequence.
  std::seed_seq seeds{seed, static_cast<std::uint32_t>(gameIndex)};
  std::mt19937 random(seeds);
  initialiseGame(g, [&random] { return static_cast<std::uint32_t>(random()); });

  GameRecord record;
  record.game = gameIndex;
  for (int move = 0; move < moveLimit; ++move) {
    if (watch.onMove) watch.onMove(move);
    // The run command's copies: pair 0 is the current pair.
    const NextSequence next = rotatedSequence(g.sequence, currentPair(g));
    const auto t0 = std::chrono::steady_clock::now();
    const Decision decision = ai(g.board, next);
    const auto t1 = std::chrono::steady_clock::now();
    record.decisionMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    // An answer that is not one of the 22 placements leaves the pair at the spawn position.
    if (decision.placed()) {
      g.pairX = decision.move.x;
      g.pairRotation = decision.move.r;
    } else if (!decision.passed()) {
      // Both are yes-or-no answers, so a miss adds 0 or 1 to each count; a pass does not come
      // here.
      record.wrongAnswers += decision.wrongAnswer();
      record.faults += decision.faulted();
      // The position is written before dropPair changes the board, so it shows what the AI was
      // asked.
      if (watch.onMissed) watch.onMissed({move, missReason(decision), positionText(g)});
    }

    dropPair(g);
    // Read before finishTurn, which plays the chain out; afterwards the step state would no longer
    // tell.
    const bool fired = g.stepState != Control;
    finishTurn(g);
    ++record.moves;
    if (fired) {
      ++record.chainsFired;
      record.longestChain = std::max(record.longestChain, g.chainCount);
    }
    if (endsGame(g.board)) {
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
