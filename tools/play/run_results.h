#pragma once
// The results of a run: every AI's records of the same games, in game order, as compare
// plays them or merge reads them back from the CSV files of several shards.
#include <cstdint>
#include <optional>
#include <vector>

#include "play/ai_choice.h"
#include "play/seeded_game.h"

namespace cli {

// The most AIs one compare or merge sets side by side. A run compares a handful; the summary and
// the report have a block for every pair, so a list of thousands (a shard of hostile rows, a
// generated AI file) would cost memory and output with the square of its length.
inline constexpr int MostAisInRun = 64;

struct RunInfo {
  std::uint32_t seed = 0;
  int moveLimit = 0;
};

struct AiGames {
  AiChoice ai;
  std::vector<GameRecord> games;  // by game index; every AI of a run has the same games
  // Decisions an external AI lost to faults in the games played here; none for a built-in AI
  // and after merge, whose CSV files do not hold them.
  std::optional<int> externalFaults;
  // Answers, from any AI, that were not one of the 22 placements (the pair stayed where it
  // was); none after merge, for the same reason.
  std::optional<int> wrongAnswers;
};

struct RunResults {
  RunInfo info;
  std::vector<AiGames> ais;  // in the order the AIs were given
};

}  // namespace cli
