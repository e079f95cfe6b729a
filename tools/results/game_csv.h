#pragma once
// The CSV of selfplay, compare and merge: one row per game and AI, carrying the AI, the seed
// and the game so that rows of different runs and shards can be put side by side.
#include <string>
#include <string_view>
#include <vector>

#include "play/run_results.h"

namespace cli {

// The header line, '\n' included.
std::string csvHeader();

// One row, '\n' included.
std::string csvRow(const AiChoice& ai, const RunInfo& info, const GameRecord& record);

// All rows of a run in game order, the AIs of a game in their order.
std::string csvRows(const RunResults& results);

struct CsvGame {
  AiChoice ai;  // id and name only
  RunInfo info;
  GameRecord record;  // without the single decisions
};

// Parses a whole CSV file written by csvRow; on failure `error` says which line and why.
bool parseGameCsv(std::string_view text, std::vector<CsvGame>& rows, std::string& error);

}  // namespace cli
