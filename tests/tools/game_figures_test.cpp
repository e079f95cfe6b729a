// The game table drives the CSV: every column past the ones that say whose game a row is holds
// one figure, each figure comes back from the file as written, and every text of the table
// names statistics that exist.
#include "results/game_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "results/csv_row_bounds.h"
#include "results/figure_sums.h"
#include "results/game_csv.h"

namespace {

TEST(GameFigures, EachColumnPastWhoseGameItIsHoldsOneFigureAndEachNumberABound) {
  const std::vector<cli::CsvColumn> whose{cli::AiColumn, cli::AiNameColumn, cli::SeedColumn, cli::GameColumn,
                                          cli::MoveLimitColumn};
  for (int c = 0; c < cli::CsvColumnCount; ++c) {
    const auto column = cli::CsvColumn(c);
    const auto rows = std::count_if(cli::gameFigures().begin(), cli::gameFigures().end(),
                                    [&](const cli::GameFigure& f) { return f.column == column; });
    const bool isWhose = std::find(whose.begin(), whose.end(), column) != whose.end();
    EXPECT_EQ(rows, isWhose ? 0 : 1) << cli::CsvColumnNames[c];
  }
  // merge must refuse a number past what a run gives in every figure it reads.
  for (const cli::GameFigure& f : cli::gameFigures()) {
    if (f.column == cli::NoCsvColumn || f.form == cli::CsvForm::Words) continue;
    EXPECT_TRUE(std::any_of(cli::RowBounds.begin(), cli::RowBounds.end(), [&](const cli::RowBound& b) {
      return b.column == f.column;
    })) << f.name;
  }
}

TEST(GameFigures, EachFigureInTheCsvComesBackAsWrittenAndTheRestAsZero) {
  // Every figure a value of its own, the two-word ones once each way, so that a figure read
  // into another's field or a word swapped shows.
  const auto recordWith = [](bool flag) {
    cli::GameRecord r;
    r.game = 2;
    r.moves = 30;
    r.totalScore = 4560;
    r.longestChain = 5;
    r.chainsFired = 7;
    r.toppedOut = flag;
    r.rebuildsDifferently = !flag;
    r.wrongAnswers = 3;
    r.faults = 4;
    r.decisionMedianMs = 1.25;
    r.decisionMaxMs = 9.5;
    return r;
  };
  for (const bool flag : {false, true}) {
    const cli::GameRecord written = recordWith(flag);
    std::vector<cli::CsvGame> rows;
    std::string error;
    ASSERT_TRUE(
        cli::parseGameCsv(cli::csvHeader() + cli::csvRow({"4", "a", 4}, {1, 30}, written), rows, error))
        << error;
    ASSERT_EQ(rows.size(), 1u);
    for (const cli::GameFigure& f : cli::gameFigures()) {
      const double expected = f.column == cli::NoCsvColumn ? 0 : f.get(written);
      EXPECT_EQ(f.get(rows[0].record), expected) << f.name << ", flag " << flag;
    }
  }
}

TEST(GameFigures, EveryTextNamesKnownStatistics) {
  cli::AiGames ai;
  ai.games.resize(3);
  ai.externalFaults = 1;
  ai.wrongAnswers = 1;
  for (const cli::GameFigure& f : cli::gameFigures()) {
    const cli::FigureSums sums = cli::sumUp(f, ai);
    std::vector<const char*> texts{f.selfplayText, f.compareText};
    for (const cli::ReportColumn& column : f.reportColumns) texts.push_back(column.cell);
    for (const char* text : texts) {
      if (!text) continue;
      const std::string filled = cli::filledIn(text, sums);
      EXPECT_EQ(filled.find_first_of("{}"), std::string::npos) << f.name << ": " << filled;
    }
  }
}

}  // namespace
