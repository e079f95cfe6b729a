#pragma once
// The columns of the CSV of selfplay, compare and merge, and what a row of a real run can hold.
// merge refuses a shard row past these bounds: no run produces a decision of a week or a chain
// longer than the well holds, so such a row comes from a damaged or made-up file, and taking it
// would make the figures meaningless and the plots as large as the value. Every bound and why it
// holds is in the one table below; the readme lists the same.
#include <array>
#include <string_view>

namespace cli {

// The columns past those that say whose game a row is (the AI, its name, the seed, the game, the
// move limit) each hold a figure of the game table, game_figures.h, which writes and reads them.
enum CsvColumn {
  AiColumn,
  AiNameColumn,
  SeedColumn,
  GameColumn,
  MovesColumn,
  TotalScoreColumn,
  LongestChainColumn,
  ChainsFiredColumn,
  EndedByColumn,
  RebuildsDifferentlyColumn,
  DecisionMedianColumn,
  DecisionMaxColumn,
  MoveLimitColumn,
  CsvColumnCount
};

inline constexpr std::array<std::string_view, CsvColumnCount> CsvColumnNames{"ai",
                                                                             "ai_name",
                                                                             "seed",
                                                                             "game",
                                                                             "moves",
                                                                             "total_score",
                                                                             "longest_chain",
                                                                             "chains_fired",
                                                                             "ended_by",
                                                                             "rebuilds_differently",
                                                                             "decision_ms_median",
                                                                             "decision_ms_max",
                                                                             "move_limit"};

// The numeric fields of one row by column (the text columns unused), as read from the file.
using RowNumbers = std::array<double, CsvColumnCount>;

struct RowBound {
  CsvColumn column;
  double lowest;
  double (*highest)(const RowNumbers& row);  // may depend on the row's other fields
  const char* why;
};

// The blobs a well can hold: columns 1..6, rows 1..14 (row 13 hidden, row 14 above it).
inline constexpr int WellCells = 6 * 14;

// Every step of a chain erases four blobs or more, none comes in while it plays.
inline constexpr int LongestPossibleChain = WellCells / 4;

// No AI takes an hour over one move (an external AI is stopped after 600 s at most).
inline constexpr long long LongestDecisionMs = 60LL * 60 * 1000;

// The most one move can score: the best chain the blobs of a full well could make.
int mostMoveScore();

extern const std::array<RowBound, 10> RowBounds;

}  // namespace cli
