#pragma once
// One self-play game: game k of seed S played by one AI, as if the C key and then the drop key
// were pressed for every pair, the chains played out without the waits. selfplay and compare
// both play through here, so the same AI on the same game gives the same record in both.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "play/ai_choice.h"
#include "game/game_state.h"

namespace cli {

struct GameRecord {
  int game = 0;  // index from 0; files and tables number games from 1
  int moves = 0;
  int totalScore = 0;
  int longestChain = 0;
  int chainsFired = 0;
  bool toppedOut = false;            // ended because the spawn column's top visible cell was filled
  bool rebuildsDifferently = false;  // its replay would not give back the game as played
  int wrongAnswers = 0;              // answers off the 22 placements (not passes, not faults)
  int faults = 0;                    // decisions an external AI lost to a fault
  std::vector<double> decisionMs;    // every decision of the game, as played; compare and selfplay
                                     // empty it once the game is over, a CSV does not hold it
  double decisionMedianMs = 0;
  double decisionMaxMs = 0;
};

// A decision that moved no pair: the AI faulted, or answered something that is not one of
// the 22 placements.
struct MissedDecision {
  int move = 0;          // index from 0; files and messages number moves from 1
  std::string reason;    // one line, printable
  std::string request;   // the position the AI was asked about, as a position file
};

// What a game tells its caller while it plays: each move index before the AI is asked, and
// each missed decision.
struct GameWatch {
  std::function<void(int move)> onMove;
  std::function<void(const MissedDecision&)> onMissed;
};

// Plays game `gameIndex` of `seed` for at most `moveLimit` moves on `g`, which holds the
// finished game afterwards (for its replay). The sequence of game k depends on (seed, k) alone.
// The caller decides where the AI's console lines go.
GameRecord playSeededGame(const MoveChooser& ai, std::uint32_t seed, int gameIndex, int moveLimit,
                          GameState& g, const GameWatch& watch = {});

}  // namespace cli
