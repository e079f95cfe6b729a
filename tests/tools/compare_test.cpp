// compare and merge run as a user runs them: the same figures for any number of jobs, for
// selfplay playing the same game, and for shards merged; outputs that never overwrite.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "ai/registry.h"
#include "cli_support.h"
#include "results/game_csv.h"

namespace {

// Three deterministic AIs that decide quickly, and a short game: enough to tell them apart.
const std::string Ais = "1,5,7";
const std::string Game = " --games 5 --seed 3 --moves 30";

// Without the lines that measure the machine, and the wrong-answer count, which only a run
// that plays knows (a CSV does not hold it).
std::string withoutTimeLines(const std::string& text) {
  static const std::regex timing(" *(decision time|answers not one of the 22 placements):[^\n]*\n");
  return std::regex_replace(text, timing, "");
}

// The CSV rows with the two decision-time columns cut out, header included.
std::vector<std::string> rowsWithoutTimes(const std::string& csv) {
  std::vector<std::string> rows;
  static const std::regex times(",[0-9.]+,[0-9.]+,([0-9]+)$");
  static const std::regex header(",decision_ms_median,decision_ms_max,");
  std::istringstream in(csv);
  for (std::string line; std::getline(in, line);)
    rows.push_back(std::regex_replace(std::regex_replace(line, header, ","), times, ",$1"));
  return rows;
}

TEST(CliCompare, SameFiguresForAnyJobsForSelfplayAndForMergedShards) {
  TempFolder folder;
  const auto path = [&](const char* name) { return (folder.path() / name).string(); };
  const CliRun one = folder.run("compare --ai " + Ais + Game + " --jobs 1 --csv " + path("one.csv"));
  const CliRun two = folder.run("compare --ai " + Ais + Game + " --jobs 2 --csv " + path("two.csv"));
  ASSERT_EQ(one.exitCode, 0) << one.err;
  ASSERT_EQ(two.exitCode, 0) << two.err;
  // No progress line when standard error is not a terminal; test2's answers, which are never
  // placements, are said there.
  EXPECT_EQ(one.err.find("games/s"), std::string::npos) << one.err;
  EXPECT_NE(one.err.find("AI 5 (test2), game 1, move 1: Result:(1,-1) is not one of the 22 placements"),
            std::string::npos)
      << one.err;
  EXPECT_EQ(withoutTimeLines(one.out), withoutTimeLines(two.out));
  const auto rows = rowsWithoutTimes(readWholeFile(path("one.csv")));
  EXPECT_EQ(rows, rowsWithoutTimes(readWholeFile(path("two.csv"))));
  ASSERT_EQ(rows.size(), 1u + 3 * 5);

  // One block per AI and one per pair, each pair with its verdict.
  for (const char* ai : {"1", "5", "7"}) {
    EXPECT_NE(one.out.find(std::string("ai ") + ai + " " + BuiltinAis[std::stoi(ai)].name +
                           ": 5 games (seed 3, at most 30 moves)"),
              std::string::npos)
        << one.out;
  }
  for (const char* pair : {"(1) vs ", "(5) vs "}) EXPECT_NE(one.out.find(pair), std::string::npos) << one.out;
  // Six lines per AI and five per pair; test2's block has one more: its wrong answers.
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 3 * 6 + 1 + 3 * 5) << one.out;
  EXPECT_NE(one.out.find("at the 95% level"), std::string::npos);

  // selfplay plays each AI's games alike: its rows are compare's rows of that AI.
  for (const char* ai : {"1", "5", "7"}) {
    const std::string csv = path((std::string("selfplay") + ai + ".csv").c_str());
    const CliRun selfplay = folder.run(std::string("selfplay --ai ") + ai + Game + " --csv " + csv);
    ASSERT_EQ(selfplay.exitCode, 0) << selfplay.err;
    std::vector<std::string> expected{rows.front()};
    for (const std::string& row : rows) {
      if (row.rfind(std::string(ai) + ",", 0) == 0) expected.push_back(row);
    }
    EXPECT_EQ(rowsWithoutTimes(readWholeFile(csv)), expected) << "AI " << ai;
  }

  // Three shards, merged, give the unsharded summary and rows.
  std::string shards;
  for (int k = 0; k < 3; ++k) {
    const std::string csv = path(("shard" + std::to_string(k) + ".csv").c_str());
    const CliRun shard =
        folder.run("compare --ai " + Ais + Game + " --shard " + std::to_string(k) + "/3 --csv " + csv);
    ASSERT_EQ(shard.exitCode, 0) << shard.err;
    EXPECT_EQ(shard.out.rfind("shard " + std::to_string(k) + "/3: ", 0), 0u) << shard.out;
    shards += " " + csv;
  }
  const CliRun merged = folder.run("merge --csv " + path("merged.csv") + shards);
  ASSERT_EQ(merged.exitCode, 0) << merged.err;
  EXPECT_EQ(withoutTimeLines(merged.out), withoutTimeLines(one.out));
  EXPECT_EQ(rowsWithoutTimes(readWholeFile(path("merged.csv"))), rows);

  // The CSV parser reads back what the writer wrote, names with commas and quotes included.
  std::vector<cli::CsvGame> parsed;
  std::string error;
  cli::GameRecord record;
  record.game = 4;
  record.moves = 8;
  record.totalScore = 1234;
  record.toppedOut = true;
  ASSERT_TRUE(
      cli::parseGameCsv(cli::csvHeader() + cli::csvRow({"8", "a, \"b\"", -1}, {7, 9}, record), parsed, error))
      << error;
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].ai.name, "a, \"b\"");
  EXPECT_EQ(parsed[0].record.game, 4);
  EXPECT_TRUE(parsed[0].record.toppedOut);
}

TEST(CliCompare, MergeReadsAShardThatASpreadsheetSaved) {
  // A byte order mark first and CRLF line ends, as spreadsheets save "CSV UTF-8".
  cli::GameRecord record;
  record.game = 2;
  record.moves = 10;
  std::string saved = "\xEF\xBB\xBF";
  for (const char c : cli::csvHeader() + cli::csvRow({"3", "r", 3}, {1, 10}, record))
    saved += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::vector<cli::CsvGame> parsed;
  std::string error;
  ASSERT_TRUE(cli::parseGameCsv(saved, parsed, error)) << error;
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].ai.name, "r");
  EXPECT_EQ(parsed[0].record.game, 2);
}

TEST(CliCompare, MergeRefusesShardsThatDoNotMakeOneRun) {
  TempFolder folder;
  const auto path = [&](const char* name) { return (folder.path() / name).string(); };
  for (const char* shard : {"0/2", "1/2"}) {
    const CliRun run = folder.run("compare --ai 1,5 --games 5 --seed 3 --moves 10 --shard " +
                                  std::string(shard) + " --csv " + path(shard[0] == '0' ? "a.csv" : "b.csv"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  const CliRun other = folder.run("compare --ai 1,5 --games 2 --seed 4 --moves 10 --csv " + path("c.csv"));
  ASSERT_EQ(other.exitCode, 0) << other.err;
  // The second shard of another AI list, and of a build whose AI 5 is another AI.
  const CliRun otherAis =
      folder.run("compare --ai 1,7 --games 5 --seed 3 --moves 10 --shard 1/2 --csv " + path("d.csv"));
  ASSERT_EQ(otherAis.exitCode, 0) << otherAis.err;
  folder.write("renamed.csv",
               std::regex_replace(readWholeFile(path("b.csv")), std::regex("\n5,[^,]*,"), "\n5,x,"));
  folder.write("empty.csv", cli::csvHeader());
  folder.write("bad.csv", cli::csvHeader() + "1,x,3,1,10,zero,0,0,moves,0,1.0,1.0,10\n");
  folder.write("inf.csv", cli::csvHeader() + "1,x,3,1,10,0,0,0,moves,0,1.0,inf,10\n");
  const struct {
    std::string files;
    std::string message;
  } cases[] = {
      {path("a.csv") + " " + path("a.csv"), "is also in"},
      {path("a.csv"), "game 2 is missing"},
      {path("b.csv"), "game 1 is missing"},
      {path("a.csv") + " " + path("d.csv"), "game 2 is played by AI 1 but not by AI 5"},
      {path("a.csv") + " " + path("renamed.csv"),
       std::string("AI 5 is 'x' there but '") + BuiltinAis[5].name + "' in"},
      {path("a.csv") + " " + path("b.csv") + " " + path("c.csv"), "seed 4"},
      {path("bad.csv"), "line 2: column total_score: bad value 'zero'"},
      {path("inf.csv"), "line 2: column decision_ms_max: bad value 'inf'"},
      {path("none.csv"), "cannot read the CSV file"},
      {path("empty.csv"), "hold no games"},
  };
  for (const auto& c : cases) {
    const CliRun run = folder.run("merge " + c.files);
    EXPECT_EQ(run.exitCode, 1) << c.files;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(CliCompare, OutputsAreNeverOverwrittenUnlessAsked) {
  TempFolder folder;
  const std::string replays = (folder.path() / "replays").string();
  const std::string csv = (folder.path() / "games.csv").string();
  const std::string report = (folder.path() / "report.html").string();
  const std::string args = "compare --ai 1,5 --games 2 --seed 1 --moves 10 --save-replays " + replays;
  ASSERT_EQ(folder.run(args).exitCode, 0);
  const auto replayCount = [&] {
    return std::distance(std::filesystem::directory_iterator(replays), std::filesystem::directory_iterator());
  };
  EXPECT_EQ(replayCount(), 2 * 2);

  // A second run into the same folder stops before playing and names the first clash; a
  // selfplay of an AI of that run clashes too, one of another AI does not.
  folder.write("games.csv", "keep me\n");
  const struct {
    std::string args;
    const char* clash;
  } again[] = {{args + " --csv " + csv, "ai1-seed1-game0001.rep: already exists"},
               {"selfplay --ai 5 --games 2 --seed 1 --moves 10 --save-replays " + replays,
                "ai5-seed1-game0001.rep: already exists"}};
  for (const auto& run : again) {
    const CliRun refused = folder.run(run.args);
    EXPECT_EQ(refused.exitCode, 1) << run.args;
    EXPECT_NE(refused.err.find(run.clash), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out, "");
  }
  EXPECT_EQ(readWholeFile(csv), "keep me\n");
  ASSERT_EQ(folder.run("selfplay --ai 7 --games 2 --seed 1 --moves 10 --save-replays " + replays).exitCode,
            0);
  EXPECT_EQ(replayCount(), 3 * 2);

  // A taken CSV or report name is refused before playing as well; --overwrite replaces all.
  const CliRun csvTaken = folder.run("compare --ai 1,5 --games 2 --seed 2 --moves 10 --csv " + csv);
  EXPECT_EQ(csvTaken.exitCode, 1);
  EXPECT_NE(csvTaken.err.find(csv), std::string::npos) << csvTaken.err;
  EXPECT_EQ(readWholeFile(csv), "keep me\n");
  const CliRun replaced = folder.run(args + " --csv " + csv + " --overwrite");
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
  EXPECT_EQ(readWholeFile(csv).rfind("ai,ai_name,seed,game,", 0), 0u);

  // An empty path is refused as bad usage.
  for (const char* option : {"--csv", "--save-replays", "--report"}) {
    const CliRun run = folder.run("compare --ai 1,5 --games 1 --seed 1 " + std::string(option) + " ''");
    EXPECT_EQ(run.exitCode, 2) << option;
    EXPECT_NE(run.err.find("empty"), std::string::npos) << run.err;
  }
  const CliRun empty = folder.run("selfplay --ai 1 --games 1 --seed 1 --csv ''");
  EXPECT_EQ(empty.exitCode, 2);
}

TEST(CliCompare, AnExternalAiPlaysOnceAndItsLostDecisionsAreSummedOverTheWorkers) {
  TempFolder folder;
  // The one-off AI, which says hello and dies at its first request, is named in --ai as well
  // (by the name of its greeting): it still plays once.
  const CliRun run = folder.run(
      "compare --ai 5,dies --ai-cmd 'sh -c \"echo hello 1 dies; read x; exit 2\"' --games 2 --seed 3 --moves 4 "
      "--jobs 2");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  static const std::regex block("\nai [0-9]+ dies: 2 games \\(seed 3, at most 4 moves\\)\n");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(run.out.begin(), run.out.end(), block), std::sregex_iterator()), 1)
      << run.out;
  // Every decision of both games, whichever worker played them; nothing for the built-in AI.
  const std::string faults =
      "  replays that rebuild differently: 0 of 2 games\n"
      "  external AI faults: 8 (each a decision with no move; --fault-log DIR keeps each as a position file)\n"
      "  answers not one of the 22 placements: 0 (the pair stayed where it was)\n";
  EXPECT_NE(run.out.find(faults), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("faults"), run.out.rfind("faults")) << run.out;
}

TEST(CliCompare, RejectsBadAiListsAndShards) {
  TempFolder folder;
  for (const char* args :
       {"compare --ai 1,1 --games 2 --seed 1", "compare --ai 1,99 --games 2 --seed 1",
        "compare --ai 1, --games 2 --seed 1", "compare --ai 1,5 --games 2 --seed 1 --shard 2/2",
        "compare --ai 1,5 --games 2 --seed 1 --shard 1", "compare --ai 1,5 --games 2 --seed 1 --jobs 0"}) {
    const CliRun run = folder.run(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_FALSE(run.err.empty()) << args;
  }
  // Names are taken as well as numbers.
  const CliRun named =
      folder.run(std::string("compare --ai ") + BuiltinAis[1].name + ",test2 --games 1 --seed 1 --moves 5");
  EXPECT_EQ(named.exitCode, 0) << named.err;
  EXPECT_NE(named.out.find("(1) vs test2 (5)"), std::string::npos) << named.out;
}
}  // namespace
