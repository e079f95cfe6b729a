/*
 * Runs one AI on the current position, times it, logs the run and puts the current pair where a
 * valid answer says. Both runAi overloads go through runWith and differ only in who is asked: the
 * registry by number, or a player directly. askAi builds on the registry run and adds a line for a
 * wrong answer.
 */
#include "ai/runner.h"

#include <chrono>

#include "ai/ai_player.h"
#include "ai/registry.h"
#include "sys/console.h"
#include "sys/printable_text.h"
#include "game/turn.h"

namespace {
int elapsedMilliseconds(std::chrono::steady_clock::time_point t0, std::chrono::steady_clock::time_point t1) {
  // The cast drops the fraction: 1.9 ms is logged as 1.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(t1 - t0).count());
}

template <typename Decide>
Decision runWith(GameState& g, const char* name, Console& console, Decide decide) {
  // The AI gets copies: nothing it does to them reaches the game.
  const NextSequence next = rotatedSequence(g.sequence, currentPair(g));
  const Board board = g.board;

  console.print("> 計算開始 : %s\n", printableText(name).c_str());  // a name from data/ais.txt
  const auto t0 = std::chrono::steady_clock::now();
  const Decision decision = decide(board, next, console);
  const auto t1 = std::chrono::steady_clock::now();
  const Move result = decision.move;
  // Logged before the answer is tested, so a number that is no AI shows as "-" with
  // Result:(-1,-1).
  console.print("> 計算終了 (%d ms) \n> Result:(%d,%d)\n", elapsedMilliseconds(t0, t1), result.x, result.r);

  // The pair goes where the AI says without testing its cells; the player still drops it.
  if (isValidPlacement(result)) {
    g.pairX = result.x;
    g.pairRotation = result.r;
  }
  updatePreview(g);
  return decision;
}
}  // namespace

Decision runAi(GameState& g, AiRegistry& registry, int number, Console& console) {
  return runWith(g, registry.name(number), console,
                 [&registry, number](const Board& b, const NextSequence& n, Console& c) {
                   // The registry is captured by reference, which holds because runWith calls this
                   // before it returns.
                   return registry.decide(number, b, n, c);
                 });
}

Decision runAi(GameState& g, AiPlayer& player, Console& console) {
  return runWith(g, player.name(), console, [&player](const Board& b, const NextSequence& n, Console& c) {
    return player.decide(b, n, c);
  });
}

std::string wrongAnswerLine(Move answer) {
  return "> Result:(" + std::to_string(answer.x) + "," + std::to_string(answer.r) +
         ") is not one of the 22 placements; the pair stays where it was";
}

Decision askAi(GameState& g, AiRegistry& registry, int number, Console& console) {
  const Decision decision = runAi(g, registry, number, console);
  // By now runAi has logged the answer and left the pair alone, so this only explains why nothing
  // moved.
  if (decision.wrongAnswer()) console.print("%s\n", wrongAnswerLine(decision.move).c_str());
  return decision;
}
