/*
 * Runs the command-line tool through `TempFolder::run` and compares exit codes, standard output
 * and standard error with expected text. Several tests compute that text in-process from the same
 * position or replay, so the tool and the library must agree to the letter. Small helpers write
 * the input files and strip what varies with the machine, such as elapsed milliseconds, before two
 * outputs are compared. The tests range from single decisions and chains through replays,
 * self-play and bench to external AI programs, and each test uses a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "ai/registry.h"
#include "ai/runner.h"
#include "sys/console.h"
#include "cli_support.h"
#include "position/position_game.h"
#include "replay/replay_format.h"
#include "replay/replay_io.h"
#include "support/console_capture.h"

namespace {

// Board lines run from the top row down. RR in column 2 lands beside the two reds of column 1 and
// erases four; the blue above them drops to complete four blues in row 1; then the greens of
// columns 1 and 4 come down, and column 4's joins those of columns 5 and 6 as the third group.
const std::string ThreeChain =
    "# red pair in column 2 sets off three steps\n"
    "G.....\n"
    "B.....\n"
    "R..G.G\n"
    "RBBBGG\n"
    "next:\n"
    "RR GB BY YG\n";

// Serves both as board input and as expected output, since the tool prints an empty row in the
// form the parser reads: six dots.
std::string emptyRows(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "......\n";
  return text;
}

// Only the figure is replaced, so a missing or misplaced end line still makes a comparison fail.
std::string withoutMilliseconds(const std::string& text) {
  static const std::regex figure("> 計算終了 \\([0-9]+ ms\\)");
  return std::regex_replace(text, figure, "> 計算終了 (ms)");
}

// The output without its "decision time" line, the one line that measures the machine.
std::string withoutTimings(const std::string& text) {
  // The whole line goes, newline included. A text without that line passes through unchanged, so a
  // test that needs the line has to look for it separately.
  static const std::regex timing("decision time:[^\n]*\n");
  return std::regex_replace(text, timing, "");
}

// AI 3 is absent from the list. For the others the in-process answer is the expected value, so the
// test holds no transcript that would need updating when an AI changes its choice.
TEST(CliAi, PrintsWhatTheCKeyPrintsForEveryDeterministicAi) {
  TempFolder folder;
  const std::string file = folder.write("three.txt", ThreeChain);
  Position position;
  std::string error;
  ASSERT_TRUE(parsePosition(ThreeChain, position, error)) << error;

  AiRegistry ais;
  for (int ai : {0, 1, 2, 4, 5, 6, 7}) {
    SCOPED_TRACE("AI " + std::to_string(ai));
    // A new game for each AI: every one decides from the position itself, not from what the AI
    // before it left behind.
    GameState game;
    startGameFromPosition(game, position);
    Decision decision;
    // The lambda fills `decision` while its console output is being captured, so the text and the
    // choice come from one and the same call.
    const std::string expected =
        captureConsole([&](Console& console) { decision = askAi(game, ais, ai, console); });
    const CliRun run = folder.run("ai " + std::to_string(ai) + " " + file);
    // Exit code 3 says the AI ran but chose no placement, which keeps it apart from code 2 for bad
    // input.
    EXPECT_EQ(run.exitCode, decision.placed() ? 0 : 3) << run.err;
    EXPECT_EQ(withoutMilliseconds(run.out), withoutMilliseconds(expected));
  }
}

TEST(CliAi, AnswersTheThreeChainAndRejectsBadInput) {
  TempFolder folder;
  const std::string good = folder.write("three.txt", ThreeChain);
  const CliRun fire = folder.run("ai 1 " + good);
  // Column 2, rotation 2. Both halves of the pair are red, so rotation 0 in that column fills the
  // same cells; this AI's answer is the one with rotation 2.
  EXPECT_NE(fire.out.find("> Result:(2,2)\n"), std::string::npos) << fire.out;

  // The tool runs where there is no data/ais.txt: the built-in AIs are all it has.
  const CliRun badNumber = folder.run("ai " + std::to_string(BuiltinAiCount) + " " + good);
  // Numbers start at 0, so the count itself is the first number without an AI. The error lists the
  // available ones, and the entry for number 7 stands for that list here.
  EXPECT_EQ(badNumber.exitCode, 2);
  EXPECT_NE(badNumber.err.find("7  pm"), std::string::npos) << badNumber.err;

  // The second line has seven cells where a row has six. The message has to name the file and the
  // line, and nothing may reach standard output.
  const CliRun badFile = folder.run("ai 1 " + folder.write("bad.txt", "......\nRRRRRRR\nnext:\nRB\n"));
  EXPECT_EQ(badFile.exitCode, 2);
  EXPECT_NE(badFile.err.find("bad.txt: line 2: expected a board line"), std::string::npos) << badFile.err;
  EXPECT_EQ(badFile.out, "");

  EXPECT_EQ(folder.run("ai 1 " + (folder.path() / "missing.txt").string()).exitCode, 2);
}

// The first board has 14 lines, so its green starts in row 14. Four reds score 4 x 10 x 1 = 40,
// the lowest factor being 1. The `*` in column 6 survives because the empty column 5 separates it
// from the reds.
TEST(CliChain, PrintsScoreStepsAndTheFinalBoardRowFourteenFirst) {
  TempFolder folder;
  // Four reds vanish; the yellow and the green resting in row 14 fall to row 1.
  const std::string file =
      folder.write("chain.txt", "..G...\n" + emptyRows(11) + "Y.....\nRRRR.*\nnext:\nRB\n");
  const CliRun run = folder.run("chain " + file);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "score: 40\nchains: 1\nstep 1: erased 4, colours 1, groups 4, score 40\nfinal board:\n" +
                         emptyRows(13) + "Y.G..*\n");

  // Step 1 erases blue, red and yellow groups of four at once: 12 x 10 x 6 = 720, 6 being the
  // bonus for three colours. The greens then fall together as a group of five: 5 x 10 x (8 for the
  // second step + 2 for the size) = 500.
  const CliRun twoSteps = folder.run(
      "chain " + folder.write("two.txt", "..G...\n..Y...\nB.YY..\nBGGY..\nBRRG..\nBRRG..\nnext:\nRR\n"));
  EXPECT_NE(twoSteps.out.find("score: 1220\nchains: 2\n"
                              "step 1: erased 12, colours 3, groups 4 4 4, score 720\n"
                              "step 2: erased 5, colours 1, groups 5, score 500\n"),
            std::string::npos)
      << twoSteps.out;
}

// Five moves on an empty board, the last one a two-step chain (reds, then the blues they
// let fall together): 40 + 320 points.
ReplayRecord twoChainReplay() {
  // Before the last move column 1 holds red, red, blue, green from the bottom and row 1 continues
  // with blue in columns 2 to 4. The last reds land on column 2 in rows 2 and 3, touching those of
  // column 1. Once the four are gone, the blue of column 1 reaches row 1 and completes the second
  // group; green and yellow remain.
  ReplayRecord r;
  r.moveCount = 5;
  const int colours[5][2] = {{Red, Red}, {Blue, Blue}, {Blue, Yellow}, {Blue, Green}, {Red, Red}};
  const Move moves[5] = {{1, Up}, {2, Right}, {4, Up}, {1, Up}, {2, Up}};
  // Every slot of the sequence gets colours, also those past the five moves, which are filled with
  // yellow and green. Slot k takes entries 2k and 2k + 1, the axis first: k = 3 puts blue in entry
  // 6 and green in entry 7.
  for (int k = 0; k < ReplaySlots; ++k) {
    r.sequence[2 * k] = k < 5 ? colours[k][0] : Yellow;
    r.sequence[2 * k + 1] = k < 5 ? colours[k][1] : Green;
    if (k < 5) r.moveX[k] = moves[k].x, r.moveRotation[k] = moves[k].r;
  }
  return r;
}

// The string is built from the iterator range, so zero bytes inside the replay are kept instead of
// ending the text.
std::string writeReplayFile(const TempFolder& folder, const std::string& name, const ReplayRecord& record) {
  const ReplayBytes bytes = writeReplay(record);
  return folder.write(name, std::string(bytes.begin(), bytes.end()));
}

TEST(CliReplay, ListsEveryMoveWithItsChainAndTheFinalBoard) {
  TempFolder folder;
  const std::string file = writeReplayFile(folder, "game.rep", twoChainReplay());
  const CliRun run = folder.run("replay " + file);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, file +
                         "\nリプレイをロードしました.\n"
                         "move column rotation chain chain_score total_score\n"
                         "   1      1        0     0           0           0\n"
                         "   2      2        1     0           0           0\n"
                         "   3      4        0     0           0           0\n"
                         "   4      1        0     0           0           0\n"
                         "   5      2        0     2         360         360\n"
                         "final board:\n" +
                         emptyRows(13) + "G..Y..\n");
}

TEST(CliReplay, ABadFileGetsTheWindowsMessageOnStandardErrorAndFails) {
  TempFolder folder;
  ReplayRecord outOfRange = twoChainReplay();
  // Column 7 lies outside the six columns. The file keeps its full length, so this case is refused
  // for its content, unlike the three bytes of `short.rep`.
  outOfRange.moveX[2] = 7;
  for (const std::string& file :
       {folder.write("short.rep", "abc"), writeReplayFile(folder, "range.rep", outOfRange),
        (folder.path() / "missing.rep").string()}) {
    SCOPED_TRACE(file);
    GameState game;
    const std::string windowMessage =
        captureConsole([&](Console& console) { EXPECT_FALSE(loadReplay(game, file, console)); });
    const CliRun run = folder.run("replay " + file);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, windowMessage);
    // Without this check two empty messages would count as equal and the comparison above would
    // prove nothing.
    EXPECT_FALSE(windowMessage.empty());
  }
}

// The number of move lines of a replay listing: those between the header and the final board.
int moveLines(const std::string& listing) {
  // The count takes in the newline of the header itself, hence the 1 subtracted: five moves give
  // six newlines. A listing without header or board gives -1, which no game's number of moves can
  // equal.
  const auto header = listing.find("move column rotation");
  const auto board = listing.find("final board:");
  if (header == std::string::npos || board == std::string::npos) return -1;
  const auto lines = std::count(listing.begin() + header, listing.begin() + board, '\n');
  return static_cast<int>(lines) - 1;
}

TEST(CliSelfplay, SameSeedSameSummaryAndReplaysThatLoad) {
  TempFolder folder;
  const std::string args = "selfplay --ai 1 --games 3 --seed 42 --moves 40 --csv " +
                           (folder.path() / "games.csv").string() + " --save-replays " +
                           (folder.path() / "replays").string();
  const CliRun first = folder.run(args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Read before the second run, which writes the same file anew.
  const std::string csv = readWholeFile(folder.path() / "games.csv");
  // The same replays again: only with --overwrite, which replaces them.
  const CliRun second = folder.run(args + " --overwrite");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(withoutTimings(first.out), withoutTimings(second.out));
  EXPECT_NE(first.out.find("games: 3 (seed 42, at most 40 moves)\n"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("decision time: median "), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("replays that rebuild differently: "), std::string::npos) << first.out;
  EXPECT_EQ(first.err, "");  // no progress when standard error is not a terminal

  // One CSV row per game; each saved replay rebuilds the game's number of moves.
  std::istringstream rows(csv);
  std::string row;
  std::getline(rows, row);
  EXPECT_EQ(row.rfind("ai,ai_name,seed,game,moves,total_score,", 0), 0u) << row;
  for (int game = 1; game <= 3; ++game) {
    ASSERT_TRUE(std::getline(rows, row)) << csv;
    const std::string start = "1,最大点発火（現在手）,42," + std::to_string(game) + ",";
    ASSERT_EQ(row.rfind(start, 0), 0u) << row;
    // `start` ends with the comma before the moves field, and `std::stoi` stops at the comma after
    // it, so just that one number is read.
    const int moves = std::stoi(row.substr(start.size()));
    char name[40];
    std::snprintf(name, sizeof name, "ai1-seed42-game%04d.rep", game);
    const CliRun replay = folder.run("replay " + (folder.path() / "replays" / name).string());
    EXPECT_EQ(replay.exitCode, 0) << replay.out;
    EXPECT_EQ(moveLines(replay.out), moves) << replay.out;
  }
  EXPECT_FALSE(std::getline(rows, row));
}

TEST(CliSelfplay, RejectsMissingAndBadOptions) {
  TempFolder folder;
  const std::string noSuchAi = "selfplay --ai " + std::to_string(BuiltinAiCount) + " --games 2 --seed 1";
  // The list mixes literals with a built string; `c_str()` gives all elements one type, and the
  // loop variable turns each into a string of its own.
  for (const std::string args :
       {"selfplay --ai 1 --games 2", noSuchAi.c_str(), "selfplay --ai 1 --games 0 --seed 1",
        "selfplay --ai 1 --games 2 --seed 1 --moves",
        "selfplay --ai 1 --games 2 --seed 1 --moves 200 --save-replays x",
        "selfplay --ai-cmd \"\" --games 1 --seed 1", "selfplay --ai-cmd 'true\nx' --games 1 --seed 1",
        "selfplay --ai 1 --games 1 --seed 1 --ai-file /nonexistent/ais.txt"}) {
    SCOPED_TRACE(args);
    const CliRun run = folder.run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(run.err.empty());
  }
  const CliRun stray = folder.run("selfplay --ai 1 --games 2 --seed 1 oops");
  EXPECT_EQ(stray.exitCode, 2);
  EXPECT_EQ(stray.err.rfind("unexpected word 'oops'", 0), 0u) << stray.err;
}

// Bench output with the timings taken out.
std::string withoutTotals(const std::string& text) {
  static const std::regex total(", total [0-9]+ ms");
  return std::regex_replace(text, total, "");
}

TEST(CliBench, TheShippedAisShareOneStableLineAndEveryAddedAiGetsItsOwn) {
  TempFolder folder;
  const CliRun first = folder.run("bench");
  const CliRun second = folder.run("bench");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // 7 AIs on 6 positions make the 42 runs. The repeated group may match no line at all, and
  // `regex_match` covers the whole output, so any other line fails the test.
  static const std::regex shipped(
      "bench: signature [0-9a-f]{16} \\(42 runs: 7 AIs on 6 positions\\), total [0-9]+ ms\n"
      "(bench: AI [0-9]+ [^\n]*: signature [0-9a-f]{16} \\(6 runs\\), total [0-9]+ ms\n)*");
  ASSERT_TRUE(std::regex_match(first.out, shipped)) << first.out;
  EXPECT_EQ(withoutTotals(first.out), withoutTotals(second.out));

  // An external AI adds a line of its own and leaves the shipped AIs' signature as it was.
  const CliRun withExternal = folder.run(std::string("bench --ai-cmd ") + EXAMPLE_CPP_AI_PATH);
  ASSERT_EQ(withExternal.exitCode, 0) << withExternal.err;
  const std::string shippedLine = withoutTotals(first.out).substr(0, first.out.find('\n') + 1);
  EXPECT_EQ(withoutTotals(withExternal.out).rfind(shippedLine, 0), 0u) << withExternal.out;
  const std::string added = "bench: AI " + std::to_string(BuiltinAiCount) + " greedy_ai (C++): signature ";
  EXPECT_NE(withExternal.out.find(added), std::string::npos) << withExternal.out;
  EXPECT_NE(withExternal.out.find("(6 runs)"), std::string::npos) << withExternal.out;
}

// The examples of examples/ai as the AI file of a user would list them, with a broken line.
std::string exampleAiFile() {
  return std::string("# examples\n") + "Python greedy | python3 " + EXAMPLE_PYTHON_AI_PATH +
         " | 60000\n"
         "broken line without a bar\n"
         "C++ greedy | " +
         EXAMPLE_CPP_AI_PATH + " | 60000\n";
}

TEST(CliExternal, TakesAnExternalAiByNumberByNameOrByCommand) {
  TempFolder folder;
  const std::string position = folder.write("three.txt", ThreeChain);
  const std::string aiFile = folder.write("ais.txt", exampleAiFile());
  const std::string cppNumber = std::to_string(BuiltinAiCount + 1);
  const CliRun byNumber = folder.run("ai --ai-file " + aiFile + " " + cppNumber + " " + position);
  const CliRun byName = folder.run("ai 'C++ greedy' " + position + " --ai-file " + aiFile);
  ASSERT_EQ(byNumber.exitCode, 0) << byNumber.err;
  // The broken line is reported, yet the run succeeds with the entries around it. Comparing the
  // whole of standard error also shows that nothing else was written there.
  EXPECT_EQ(byNumber.err,
            aiFile + ": line 3: expected NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS] [| OPTION=VALUE ...]\n");
  static const std::regex run(
      "> 計算開始 : C\\+\\+ greedy\n"
      "> C\\+\\+ greedy: started 'greedy_ai \\(C\\+\\+\\)' \\(protocol 2\\)\n"
      "greedy_ai: decision 1, chain 3 erasing 12\n"
      "> 計算終了 \\([0-9]+ ms\\) \n> Result:\\(2,0\\)\n");
  EXPECT_TRUE(std::regex_match(byNumber.out, run)) << byNumber.out;
  EXPECT_EQ(withoutMilliseconds(byName.out), withoutMilliseconds(byNumber.out));

  const CliRun byCommand = folder.run(std::string("ai --ai-cmd ") + EXAMPLE_CPP_AI_PATH + " " + position);
  ASSERT_EQ(byCommand.exitCode, 0) << byCommand.err;
  // Named by its greeting; the command, a path of this machine, only on standard error.
  EXPECT_NE(byCommand.out.find("> 計算開始 : greedy_ai (C++)\n"), std::string::npos) << byCommand.out;
  EXPECT_EQ(byCommand.out.find(EXAMPLE_CPP_AI_PATH), std::string::npos) << byCommand.out;
  EXPECT_EQ(byCommand.err,
            std::string("--ai-cmd '") + EXAMPLE_CPP_AI_PATH + "' is named 'greedy_ai (C++)'\n");
  EXPECT_NE(byCommand.out.find("> Result:(2,0)\n"), std::string::npos) << byCommand.out;

  const CliRun unknown = folder.run("ai --ai-file " + aiFile + " 'no such AI' " + position);
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("  " + cppNumber + "  C++ greedy\n"), std::string::npos) << unknown.err;
}

TEST(CliExternal, SelfplayWithEachExampleAiPlaysTheSameMovesTwice) {
  TempFolder folder;
  const std::string aiFile = folder.write("ais.txt", exampleAiFile());
  for (const char* name : {"Python greedy", "C++ greedy"}) {
    SCOPED_TRACE(name);
    std::string replays[2];
    std::string summaries[2];
    for (int round = 0; round < 2; ++round) {
      const auto dir = folder.path() / ("replays" + std::to_string(round));
      // The folder names depend on the round alone, so the second AI meets those of the first.
      // Removing them leaves one replay to read and none in the way of a run without
      // `--overwrite`.
      std::filesystem::remove_all(dir);
      const CliRun run = folder.run("selfplay --ai '" + std::string(name) + "' --ai-file " + aiFile +
                                    " --games 1 --seed 5 --moves 12 --save-replays " + dir.string());
      ASSERT_EQ(run.exitCode, 0) << run.err;
      summaries[round] = withoutTimings(run.out);
      // The one replay of the run, named after the AI's number.
      for (const auto& entry : std::filesystem::directory_iterator(dir))
        replays[round] = readWholeFile(entry.path());
    }
    EXPECT_NE(summaries[0].find(std::string(" ") + name + "\n"), std::string::npos) << summaries[0];
    EXPECT_EQ(summaries[0], summaries[1]);
    // Two runs that saved nothing would compare equal, so the replay must have content first.
    ASSERT_FALSE(replays[0].empty());
    EXPECT_EQ(replays[0], replays[1]);
    EXPECT_NE(summaries[0].find("external AI faults: 0 "), std::string::npos) << summaries[0];
    // The example moves the pair: a game of only spawn drops would score nothing.
    EXPECT_EQ(summaries[0].find("total score: mean 0.00"), std::string::npos) << summaries[0];
  }
}

// Each example declares an option, and another value of it changes the moves it plays.
TEST(CliExternal, EachExampleAiPlaysOtherMovesAtAnotherSettingOfItsOption) {
  TempFolder folder;
  const struct {
    std::string command, setting, named;
    int seed, moves;
  } examples[] = {
      {std::string("python3 ") + EXAMPLE_PYTHON_AI_PATH, "min_chain=3", "greedy.py min_chain=3", 1, 40},
      {EXAMPLE_CPP_AI_PATH, "stack_penalty=2", "greedy_ai (C++) stack_penalty=2", 5, 30},
  };
  for (const auto& example : examples) {
    SCOPED_TRACE(example.setting);
    std::string replays[2];
    for (int round = 0; round < 2; ++round) {
      // Round 0 runs the bare command with the option at its default; round 1 appends the setting
      // after a bar, as in a line of the AI file.
      const std::string command = example.command + (round == 0 ? "" : " | " + example.setting);
      const auto dir = folder.path() / ("replays" + std::to_string(round));
      std::filesystem::remove_all(dir);
      const CliRun run =
          folder.run("selfplay --ai-cmd '" + command + "' --games 1 --seed " + std::to_string(example.seed) +
                     " --moves " + std::to_string(example.moves) + " --save-replays " + dir.string());
      ASSERT_EQ(run.exitCode, 0) << run.err;
      // A lost decision could change the moves as well; with no faults in either round, the
      // difference between the replays comes from the option.
      EXPECT_NE(run.out.find("external AI faults: 0 "), std::string::npos) << run.out;
      if (round == 1) {
        EXPECT_NE(run.err.find("' is named '" + example.named + "'\n"), std::string::npos) << run.err;
      }
      for (const auto& entry : std::filesystem::directory_iterator(dir))
        replays[round] = readWholeFile(entry.path());
    }
    ASSERT_FALSE(replays[0].empty());
    EXPECT_NE(replays[0], replays[1]);
  }
}

TEST(CliExternal, SelfplayWithAnAiThatDiesPlaysOnAndCountsTheLostDecisions) {
  TempFolder folder;
  // It says hello, so --ai-cmd takes it, then dies at each request.
  const CliRun run =
      folder.run("selfplay --ai-cmd 'sh -c \"echo hello 1 dies; read x; exit 2\"' --games 1 --seed 3 --moves 4");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("moves survived: mean 4.00"), std::string::npos) << run.out;
  // One fault for each of the four moves, while the game still reaches its limit of 4. The space
  // after the number keeps a count such as 40 from matching.
  EXPECT_NE(run.out.find("external AI faults: 4 "), std::string::npos) << run.out;
}

}  // namespace
