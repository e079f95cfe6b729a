// `analyse`: 22 rows for every shipped position and for positions of real games, the AIs'
// choices marked, and the score of the placement that 最大点発火（現在手） chooses equal to the
// score it prints itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ai/registry.h"
#include "cli_support.h"
#include "play/cli_common.h"
#include "play/seeded_game.h"
#include "position/position_game.h"

namespace fs = std::filesystem;

namespace {

constexpr int MaxFireAi = 1;  // 最大点発火（現在手）: its last "score:" line is the score it chose

fs::path sourceFolder() {
  const char* source = std::getenv("TOKOKUPURO_SOURCE_DIR");
  return source ? source : ".";
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// The shipped position files: examples/ and examples/rules/.
std::vector<std::string> shippedPositions() {
  std::vector<std::string> files;
  for (const fs::path& folder : {sourceFolder() / "examples", sourceFolder() / "examples" / "rules"}) {
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
      if (e.path().extension() == ".txt") files.push_back(e.path().string());
    }
  }
  return files;
}

// Positions met in two seeded games of シンプル, every seventh move, as position files.
std::vector<std::string> realGamePositions(const TempFolder& folder) {
  std::vector<std::string> files;
  Console quiet(nullptr);
  const cli::MoveChooser simple = [&quiet](Board b, NextSequence n) {
    return BuiltinAis[4].function(b, n, 1, quiet);
  };
  for (int game = 0; game < 2; ++game) {
    GameState g;
    cli::GameWatch watch;
    watch.onMove = [&](int move) {
      if (move % 7 != 0) return;
      const std::string name = "game" + std::to_string(game) + "-move" + std::to_string(move) + ".txt";
      files.push_back(folder.write(name, formatPosition(positionOf(g))));
    };
    cli::playSeededGame(simple, 1, game, 60, g, watch);
  }
  return files;
}

struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::size_t column(const std::string& name) const {
    return std::find(header.begin(), header.end(), name) - header.begin();
  }
};

CsvTable parseCsv(const std::string& text) {
  CsvTable table;
  for (const std::string& line : cli::splitLines(text)) {
    if (table.header.empty())
      table.header = fields(line);
    else
      table.rows.push_back(fields(line));
  }
  return table;
}

}  // namespace

TEST(CliAnalyse, EveryPositionGetsTwentyTwoRowsAndTheMaxFireChoiceScoresWhatItPrints) {
  TempFolder folder;
  std::vector<std::string> positions = shippedPositions();
  const std::vector<std::string> fromGames = realGamePositions(folder);
  ASSERT_FALSE(fromGames.empty());
  positions.insert(positions.end(), fromGames.begin(), fromGames.end());

  const std::string aiName = BuiltinAis[MaxFireAi].name;
  const std::regex printedScore("score:([0-9]+)\n");
  const std::regex result("> Result:\\((-?[0-9]+),(-?[0-9]+)\\)");
  int compared = 0;
  for (const std::string& file : positions) {
    SCOPED_TRACE(file);
    const CliRun analysed = folder.run("analyse --csv --ai " + std::to_string(MaxFireAi) + " '" + file + "'");
    ASSERT_EQ(analysed.exitCode, 0) << analysed.err;
    const CsvTable csv = parseCsv(analysed.out);
    for (const char* column : {"x", "r", "reachable", "free", "chain", "score", "preview_score", "chosen_by"})
      ASSERT_LT(csv.column(column), csv.header.size()) << column;
    ASSERT_EQ(csv.rows.size(), PlacementTable.size());
    std::set<std::pair<std::string, std::string>> placements;
    for (const auto& row : csv.rows) {
      ASSERT_EQ(row.size(), csv.header.size());
      placements.insert({row[csv.column("x")], row[csv.column("r")]});
    }
    EXPECT_EQ(placements.size(), PlacementTable.size());

    const CliRun asked = folder.run("ai " + std::to_string(MaxFireAi) + " '" + file + "'");
    std::smatch answer;
    ASSERT_TRUE(std::regex_search(asked.out, answer, result)) << asked.out;
    const Move move{std::stoi(answer[1]), std::stoi(answer[2])};
    EXPECT_EQ(asked.exitCode, isValidPlacement(move) ? 0 : 3) << asked.err;
    const auto chosen = std::find_if(csv.rows.begin(), csv.rows.end(),
                                     [&](const auto& row) { return row[csv.column("chosen_by")] == aiName; });
    if (!isValidPlacement(move)) {
      EXPECT_EQ(chosen, csv.rows.end()) << "no placement chosen, none marked";
      continue;
    }
    ASSERT_NE(chosen, csv.rows.end()) << analysed.out;
    EXPECT_EQ((*chosen)[csv.column("x")], std::to_string(move.x));
    EXPECT_EQ((*chosen)[csv.column("r")], std::to_string(move.r));
    std::string lastScore;
    for (auto it = std::sregex_iterator(asked.out.begin(), asked.out.end(), printedScore);
         it != std::sregex_iterator(); ++it)
      lastScore = (*it)[1];
    // The AI predicts with the trial placement, as the preview does. Where the start cells are
    // free that is what the drop does; where they are taken (only a board that fires before
    // the move, as a chain example, lets the AI choose such a placement) the drop overwrites
    // them and may score otherwise.
    EXPECT_EQ((*chosen)[csv.column("preview_score")], lastScore) << asked.out;
    if ((*chosen)[csv.column("free")] != "1") continue;
    EXPECT_EQ((*chosen)[csv.column("score")], lastScore) << asked.out;
    ++compared;
  }
  // The set holds positions where the AI fires, or the comparison would prove nothing.
  RecordProperty("compared", compared);
  EXPECT_GE(compared, 8);
}

TEST(CliAnalyse, TableRanksByScoreAndNamesEachAisAnswer) {
  const std::string file = (sourceFolder() / "examples" / "three-chain.txt").string();
  TempFolder folder;
  const CliRun run = folder.run("analyse '" + file + "' --ai 1,6");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = cli::splitLines(run.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "pair: RR (axis, child)");
  // Rows are the lines that start with a rank; their score column never grows downwards.
  const std::regex row("^ *([0-9]+) +[1-6] [0-3] [A-Za-z]+ +(yes|no) +(yes|no) +([0-9]+) +([0-9]+) .*");
  std::vector<long> scores;
  for (const std::string& line : lines) {
    std::smatch m;
    if (std::regex_match(line, m, row)) scores.push_back(std::stol(m[5]));
  }
  ASSERT_EQ(scores.size(), PlacementTable.size());
  EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()));
  EXPECT_EQ(scores.front(), 1000);
  EXPECT_NE(run.out.find("   1  2 2 Down  yes   yes      3    1000"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(std::string(BuiltinAis[1].name) + " (AI 1): (2,2) Down, rank 1, score 1000\n"), std::string::npos);
  EXPECT_NE(run.out.find(std::string(BuiltinAis[6].name) + " (AI 6): (-1,-1), no move: the pair stays at the spawn (3,0)\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("> 計算開始"), std::string::npos) << "the AIs' lines only with --verbose";

  const CliRun verbose = folder.run("analyse '" + file + "' --ai 1 --verbose --csv");
  ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
  EXPECT_EQ(cli::splitLines(verbose.out).size(), PlacementTable.size() + 1) << "the CSV alone on standard output";
  EXPECT_NE(verbose.err.find("> 計算開始 : " + std::string(BuiltinAis[1].name)), std::string::npos) << verbose.err;
}

TEST(CliAnalyse, RefusesBadArguments) {
  TempFolder folder;
  const std::string file = (sourceFolder() / "examples" / "three-chain.txt").string();
  for (const std::string& args : {std::string("analyse"), "analyse '" + file + "' --ai",
                                  "analyse '" + file + "' --ai 99", "analyse '" + file + "' --csv2",
                                  "analyse '" + file + "' '" + file + "'", std::string("analyse no-such-file.txt")}) {
    SCOPED_TRACE(args);
    const CliRun run = folder.run(args);
    EXPECT_EQ(run.exitCode, cli::ExitUsage);
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
  }
}
