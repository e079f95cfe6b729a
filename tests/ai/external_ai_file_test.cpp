// The list of external AIs: good lines, broken lines and what the registry makes of them.
#include "ai/external/external_ai_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ai/registry.h"
#include "sys/input_file.h"

namespace {
using Words = std::vector<std::string>;
}  // namespace

TEST(ExternalAiFile, ReadsEveryGoodLineAndNamesEveryBrokenOne) {
  const std::string text =
      "# comment\n"
      "\n"
      "Python greedy | python3 examples/ai/greedy_ai.py\n"
      "  spaced  |  ./ai   --depth 3  |  1500  \r\n"
      "quoted | \"my ai\" \"a|b\" \"say \\\"hi\\\" \\\\\" plain\n"
      "no bar here\n"
      " | prog\n"
      "no program | \n"
      "bad time | prog | soon\n"
      "zero time | prog | 0\n"
      "open quote | prog \"unfinished\n"
      "Python greedy | another\n"
      "AItest | prog\n"
      "42 | prog\n"
      "a | b | 1 | 2\n";
  std::vector<std::string> taken{"AItest"};
  std::vector<ExternalAiSpec> entries;
  std::vector<std::string> problems;
  parseExternalAiFile(text, "ais.txt", taken, entries, problems);

  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "Python greedy");
  EXPECT_EQ(entries[0].command, (Words{"python3", "examples/ai/greedy_ai.py"}));
  EXPECT_EQ(entries[0].timeoutMs, DefaultExternalTimeoutMs);
  EXPECT_EQ(entries[1].name, "spaced");
  EXPECT_EQ(entries[1].command, (Words{"./ai", "--depth", "3"}));
  EXPECT_EQ(entries[1].timeoutMs, 1500);
  EXPECT_EQ(entries[2].command, (Words{"my ai", "a|b", "say \"hi\" \\", "plain"}));

  const Words expected{
      "ais.txt: line 6: expected NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS]",
      "ais.txt: line 7: the name before '|' is empty",
      "ais.txt: line 8: no program after the name",
      "ais.txt: line 9: expected a time limit of 1..600000 ms, found 'soon'",
      "ais.txt: line 10: expected a time limit of 1..600000 ms, found '0'",
      "ais.txt: line 11: a double quote is not closed",
      "ais.txt: line 12: the name 'Python greedy' is already taken by another AI",
      "ais.txt: line 13: the name 'AItest' is already taken by another AI",
      "ais.txt: line 14: the name '42' is a number, which would read as an AI number",
      "ais.txt: line 15: expected NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS]",
  };
  EXPECT_EQ(problems, expected);
}

TEST(ExternalAiFile, TheRegistryNumbersExternalAisAfterTheBuiltInOnes) {
  const auto path =
      std::filesystem::temp_directory_path() / ("tokokupuro-ais-" + std::to_string(getpid()) + ".txt");
  std::ofstream(path) << "First | prog-one\nbroken\nSecond | prog-two | 250\n";
  std::vector<std::string> problems;
  loadExternalAiFile(path.string(), problems);
  EXPECT_EQ(problems,
            (Words{path.string() + ": line 2: expected NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS]"}));

  EXPECT_EQ(aiCount(), BuiltinAiCount + 2);
  std::vector<std::string> names;
  for (const BuiltinAi& ai : BuiltinAis) names.emplace_back(ai.name);
  names.insert(names.end(), {"First", "Second"});
  EXPECT_EQ(aiNameList(), names);
  EXPECT_STREQ(AiName(BuiltinAiCount + 1), "Second");
  EXPECT_EQ(findAiByName("Second"), BuiltinAiCount + 1);
  EXPECT_EQ(findAiByName(BuiltinAis[BuiltinAiCount - 1].name), BuiltinAiCount - 1);
  EXPECT_EQ(findAiByName("nobody"), -1);
  EXPECT_EQ(externalAiSpec(BuiltinAiCount + 1)->timeoutMs, 250);
  EXPECT_EQ(externalAiSpec(0), nullptr);
  EXPECT_EQ(externalAiSpec(BuiltinAiCount + 2), nullptr);

  // A missing file is no problem and leaves no external AI.
  problems.clear();
  loadExternalAiFile((path.string() + ".missing"), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(aiCount(), BuiltinAiCount);
  std::filesystem::remove(path);
}

TEST(ExternalAiFile, AListThatCannotBeReadIsOneProblemAndNoAi) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("tokokupuro-ais-dir-" + std::to_string(getpid()));
  std::filesystem::create_directory(dir);
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // opened without blocking, or this test hangs
  const std::string large = (dir / "large.txt").string();
  std::ofstream(large) << std::string(TextFileLimit + 1, '#');
  const struct {
    std::string path;
    std::string problem;
  } cases[] = {
      {fifo, fifo + ": is a FIFO, not a regular file, no external AIs read"},
      {dir.string(), dir.string() + ": is a directory, not a regular file, no external AIs read"},
      {large, large + ": is larger than the limit of " + std::to_string(TextFileLimit) +
                  " bytes, no external AIs read"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> taken;
    std::vector<ExternalAiSpec> entries;
    std::vector<std::string> problems;
    readExternalAiFile(c.path, taken, entries, problems);
    EXPECT_EQ(problems, Words{c.problem});
    EXPECT_TRUE(entries.empty());
  }
  std::filesystem::remove_all(dir);
}
