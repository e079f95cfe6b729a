#pragma once
// The options of the commands that play seeded games (selfplay, compare), parsed in one place
// so that both spell and check them alike.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/ai_choice.h"
#include "play/cli_common.h"
#include "stats/sprt.h"

namespace cli {

inline constexpr int ReplayMoveLimit = 127;      // a replay's move count is one signed byte
inline constexpr int MostGames = 1'000'000;      // --games
inline constexpr int MostMoveLimit = 1'000'000;  // --moves

struct Shard {
  int index = 0;  // K of K/N: this run plays the games whose index is K modulo N
  int count = 1;
  bool has(int gameIndex) const { return gameIndex % count == index; }
};

struct RunOptions {
  std::vector<AiChoice> ais;
  int games = 0;
  std::uint32_t seed = 0;
  int moves = ReplayMoveLimit;
  int jobs = 0;  // 0: one per core the process may run on
  Shard shard;
  std::string replayDir;
  std::string faultLogDir;
  std::string csvPath;
  std::string reportPath;
  bool overwrite = false;
  std::optional<SprtSettings> sprt;  // compare --sprt
};

enum class RunCommand { Selfplay, Compare };

// Parses and checks the options of `command`; on failure prints why and the usage on
// standard error and returns false.
bool parseRunOptions(const Args& args, AiRegistry& ais, RunCommand command, const char* usage, RunOptions& o);

// The game indices of a run: 0..games-1, those of the shard only.
std::vector<int> gamesToPlay(const RunOptions& o);

}  // namespace cli
