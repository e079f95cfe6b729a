// Decisions that move no pair: an answer off the 22 placements is said out loud and counted
// apart from faults; `ai` exits non-zero for both; a fault log keeps every one as a position
// file that `ai` asks again.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "cli_support.h"

namespace {

// Decides by the axis colour of the current pair alone, so that each request gives the same
// outcome whenever it is asked: red crashes, blue answers an off-by-one column, any other
// colour a good placement.
const std::string MoodyAi =
    "import sys\n"
    "pair = None\n"
    "for line in sys.stdin:\n"
    "    line = line.strip()\n"
    "    if line == 'hello 1':\n"
    "        print('hello 1 moody', flush=True)\n"
    "    elif line == 'quit':\n"
    "        break\n"
    "    elif line == 'next:':\n"
    "        pair = ''\n"
    "    elif pair == '':\n"
    "        pair = line[0]\n"
    "    elif line == '# go':\n"
    "        if pair == 'R':\n"
    "            sys.exit(1)\n"
    "        print('move 7 1' if pair == 'B' else 'move 3 0', flush=True)\n"
    "        pair = None\n";

// The options that bring it in, with a generous time limit: on a busy machine a late answer
// would be a fault of its own.
std::string moodyAi(const TempFolder& folder) {
  return "--ai-timeout 60000 --ai-cmd \"python3 " + folder.write("moody.py", MoodyAi) + "\"";
}

std::string position(const std::string& pairs) { return "......\nnext:\n" + pairs + "\n"; }

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(MissedDecisions, AiSaysAWrongAnswerAndExitsWithItsOwnCode) {
  TempFolder folder;
  const std::string ai = moodyAi(folder) + " ";
  struct Case {
    const char* pairs;
    int exitCode;
    const char* said;  // a line the console must hold
  } cases[] = {
      {"GG", 0, "> Result:(3,0)\n"},
      {"BB", 3, "> Result:(7,1) is not one of the 22 placements; the pair stays where it was\n"},
      {"RR", 3, "exited with code 1 before answering; no move"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairs);
    const CliRun run = folder.run("ai " + ai + folder.write("p.txt", position(c.pairs)));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
  }
  // A pass is not a wrong answer: the debug AI never proposes a move.
  const CliRun pass = folder.run("ai 6 " + folder.write("p.txt", position("BB")));
  EXPECT_EQ(pass.exitCode, 3);
  EXPECT_EQ(pass.out.find("is not one of the 22 placements"), std::string::npos) << pass.out;
}

TEST(MissedDecisions, CompareCountsThemAndItsFaultLogReproducesEach) {
  TempFolder folder;
  const std::string ai = moodyAi(folder);
  const std::string log = (folder.path() / "faults").string();
  const std::string args = "compare --ai 4 " + ai + " --games 3 --seed 5 --moves 20 --fault-log " + log;
  const CliRun run = folder.run(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::smatch faults, wrong;
  ASSERT_TRUE(std::regex_search(run.out, faults, std::regex("external AI faults: ([0-9]+)")));
  ASSERT_TRUE(std::regex_search(run.out, wrong, std::regex("answers not one of the 22 placements: ([0-9]+)")));
  const int faultCount = std::stoi(faults[1]), wrongCount = std::stoi(wrong[1]);
  EXPECT_GT(faultCount, 0);
  EXPECT_GT(wrongCount, 0);

  // One file per missed decision, each asked again with `ai` to the same end.
  int crashes = 0, offBoard = 0;
  for (const auto& entry : std::filesystem::directory_iterator(log)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    EXPECT_TRUE(std::regex_match(name, std::regex("ai8-seed5-game000[1-3]-move0[0-9][0-9]\\.txt")));
    const std::string text = readWholeFile(entry.path());
    const bool crashed = text.find("the AI faulted: exited with code 1") != std::string::npos;
    crashes += crashed;
    offBoard += text.find("Result:(7,1) is not one of the 22 placements") != std::string::npos;
    EXPECT_EQ(text.rfind("# AI 8 (", 0), 0u) << text;
    const CliRun again = folder.run("ai " + ai + " " + entry.path().string());
    EXPECT_EQ(again.exitCode, 3) << again.err;
    EXPECT_NE(again.out.find(crashed ? "no move" : "is not one of the 22 placements"), std::string::npos);
  }
  EXPECT_EQ(crashes, faultCount);
  EXPECT_EQ(offBoard, wrongCount);

  // The same run again would replace those files: it is refused before any game.
  const CliRun refused = folder.run(args);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("already holds ai8-seed5-game"), std::string::npos) << refused.err;
  EXPECT_EQ(refused.out, "");
}

TEST(MissedDecisions, WithoutAFaultLogTheFirstFiveGoToStandardError) {
  TempFolder folder;
  const std::string ai = moodyAi(folder);
  const CliRun run = folder.run("selfplay " + ai + " --games 2 --seed 5 --moves 20");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(countOf(run.err, "  AI 8 (moody), "), 5) << run.err;
  EXPECT_NE(run.err.find("game 1, move "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--fault-log DIR writes every one"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("--fault-log DIR keeps each as a position file"), std::string::npos) << run.out;
}

}  // namespace
