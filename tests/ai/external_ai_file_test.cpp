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
  NameSet taken{"AItest"};
  std::vector<ExternalAiSpec> entries;
  std::vector<std::string> problems;
  parseExternalAiFile(text, "ais.txt", taken, entries, problems);

  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "Python greedy");
  EXPECT_EQ(entries[0].command, (Words{"python3", "examples/ai/greedy_ai.py"}));
  EXPECT_EQ(entries[0].timeoutMs, DefaultExternalTimeoutMs);
  EXPECT_EQ(entries[1].name, "spaced");
  EXPECT_EQ(entries[1].command, (Words{"./ai", "--depth", "3"}));
  // The blanks and the carriage return after 1500 are dropped before the number is read, so a list
  // with CRLF line ends works.
  EXPECT_EQ(entries[1].timeoutMs, 1500);
  // Inside quotes a blank or a bar belongs to the argument, and a backslash makes the next quote
  // or backslash literal. So "a|b" does not split the line into a third field.
  EXPECT_EQ(entries[2].command, (Words{"my ai", "a|b", "say \"hi\" \\", "plain"}));

  const Words expected{
      "ais.txt: line 6: expected NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS] [| OPTION=VALUE ...]",
      "ais.txt: line 7: the name before '|' is empty",
      "ais.txt: line 8: no program after the name",
      "ais.txt: line 9: expected a time limit of 1..600000 ms, found 'soon'",
      "ais.txt: line 10: expected a time limit of 1..600000 ms, found '0'",
      "ais.txt: line 11: a double quote is not closed",
      "ais.txt: line 12: the name 'Python greedy' is already taken by another AI",
      "ais.txt: line 13: the name 'AItest' is already taken by another AI",
      "ais.txt: line 14: the name '42' is a number, which would read as an AI number",
      "ais.txt: line 15: expected NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS] [| OPTION=VALUE ...]",
  };
  EXPECT_EQ(problems, expected);
}

TEST(ExternalAiFile, TheRegistryNumbersExternalAisAfterTheBuiltInOnes) {
  const auto path =
      std::filesystem::temp_directory_path() / ("tokokupuro-ais-" + std::to_string(getpid()) + ".txt");
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the registry opens the file.
  std::ofstream(path) << "First | prog-one\nbroken\nSecond | prog-two | 250\n";
  AiRegistry ais;
  std::vector<std::string> problems;
  ais.loadExternalFile(path.string(), problems);
  EXPECT_EQ(problems,
            (Words{path.string() +
                   ": line 2: expected NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS] [| OPTION=VALUE ...]"}));

  // The broken line between the two takes no number: Second is BuiltinAiCount + 1, right after
  // First.
  EXPECT_EQ(ais.count(), BuiltinAiCount + 2);
  std::vector<std::string> names;
  for (const BuiltinAi& ai : BuiltinAis) names.emplace_back(ai.name);
  names.insert(names.end(), {"First", "Second"});
  EXPECT_EQ(ais.names(), names);
  EXPECT_STREQ(ais.name(BuiltinAiCount + 1), "Second");
  EXPECT_EQ(ais.findByName("Second"), BuiltinAiCount + 1);
  // The last built-in number and the first external one meet here, where a slip by one would show.
  EXPECT_EQ(ais.findByName(BuiltinAis[BuiltinAiCount - 1].name), BuiltinAiCount - 1);
  EXPECT_EQ(ais.findByName("nobody"), -1);
  EXPECT_EQ(ais.external(BuiltinAiCount + 1)->timeoutMs, 250);
  // Null answers both a built-in number and, on the next line, the first number past the end, as
  // the two external AIs end at BuiltinAiCount + 1.
  EXPECT_EQ(ais.external(0), nullptr);
  EXPECT_EQ(ais.external(BuiltinAiCount + 2), nullptr);

  // A missing file is no problem and leaves no external AI.
  problems.clear();
  // Loading replaces the earlier external AIs instead of adding to them, so First and Second are
  // gone and the count falls back.
  ais.loadExternalFile((path.string() + ".missing"), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(ais.count(), BuiltinAiCount);
  std::filesystem::remove(path);
}

TEST(ExternalAiFile, AListThatCannotBeReadIsOneProblemAndNoAi) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("tokokupuro-ais-dir-" + std::to_string(getpid()));
  std::filesystem::create_directory(dir);
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // opened without blocking, or this test hangs
  const std::string large = (dir / "large.txt").string();
  // One byte over the limit, the smallest size that must be refused.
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
    NameSet taken;
    std::vector<ExternalAiSpec> entries;
    std::vector<std::string> problems;
    readExternalAiFile(c.path, taken, entries, problems);
    EXPECT_EQ(problems, Words{c.problem});
    EXPECT_TRUE(entries.empty());
  }
  std::filesystem::remove_all(dir);
}

TEST(ExternalAiFile, SettingsComeBeforeOrAfterTheTimeLimit) {
  const std::string text =
      "risky | prog | risk=0.8 depth=3\n"
      "late | prog | risk=-1e-3 | 250\n"
      "early | prog | 250 | risk=2\n"
      "no equals | prog | risk\n"
      "no number | prog | risk=high\n"
      "infinite | prog | risk=inf\n"
      "bad option | prog | ri.sk=1\n"
      "twice | prog | a=1 a=2\n"
      "half | prog | a=1 b\n"
      "two fields | prog | a=1 | b=2\n";
  NameSet taken;
  std::vector<ExternalAiSpec> entries;
  std::vector<std::string> problems;
  parseExternalAiFile(text, "ais.txt", taken, entries, problems);
  ASSERT_EQ(entries.size(), 3u);
  // Blanks separate the settings in one field, and their order is kept; with no time limit given
  // the default stands.
  EXPECT_EQ(entries[0].settings, (std::vector<OptionSetting>{{"risk", 0.8}, {"depth", 3}}));
  EXPECT_EQ(entries[0].timeoutMs, DefaultExternalTimeoutMs);
  EXPECT_EQ(entries[1].settings, (std::vector<OptionSetting>{{"risk", -1e-3}}));
  EXPECT_EQ(entries[1].timeoutMs, 250);
  // The two optional fields are told apart by their content, an equals sign marking settings, so
  // '250 | risk=2' and 'risk=-1e-3 | 250' both read.
  EXPECT_EQ(entries[2].settings, (std::vector<OptionSetting>{{"risk", 2}}));
  EXPECT_EQ(entries[2].timeoutMs, 250);
  const Words expected{
      "ais.txt: line 4: expected a time limit of 1..600000 ms, found 'risk'",
      "ais.txt: line 5: settings 'risk=high': the value of risk is not a number: 'high'",
      "ais.txt: line 6: settings 'risk=inf': the value of risk is not a number: 'inf'",
      "ais.txt: line 7: settings 'ri.sk=1': the option name 'ri.sk' is not 1..32 letters, digits, '_' or '-'",
      "ais.txt: line 8: settings 'a=1 a=2': the option a is set twice",
      "ais.txt: line 9: settings 'a=1 b': expected OPTION=VALUE, found 'b'",
      "ais.txt: line 10: expected NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS] [| OPTION=VALUE ...]",
  };
  EXPECT_EQ(problems, expected);
}

TEST(ExternalAiFile, NamesThatASpreadsheetWouldRunAreBrokenLinesThatSayWhy) {
  // A tab before the name is trimmed like a space, so the sign after it is what counts.
  const std::string text =
      "=HYPERLINK(\"http://example.invalid\") | prog\n"
      "+cmd /C calc | prog\n"
      "-2+3 | prog\n"
      "@SUM(1+1) | prog\n"
      "\t=1 | prog\n"
      "\rx | prog\n"
      "a=b+c | prog\n";
  NameSet taken;
  std::vector<ExternalAiSpec> entries;
  std::vector<std::string> problems;
  parseExternalAiFile(text, "ais.txt", taken, entries, problems);
  ASSERT_EQ(entries.size(), 1u);
  // Just the first character counts, so the signs inside 'a=b+c' do no harm.
  EXPECT_EQ(entries[0].name, "a=b+c");
  // The carriage return before 'x' is not trimmed as the tab is, and it is echoed as an escape.
  const Words expected{
      "ais.txt: line 1: the name '=HYPERLINK(\"http://example.invalid\")' begins with '='",
      "ais.txt: line 2: the name '+cmd /C calc' begins with '+'",
      "ais.txt: line 3: the name '-2+3' begins with '-'",
      "ais.txt: line 4: the name '@SUM(1+1)' begins with '@'",
      "ais.txt: line 5: the name '=1' begins with '='",
      "ais.txt: line 6: the name '\\rx' begins with a carriage return",
  };
  ASSERT_EQ(problems.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // rfind from position 0 can match only at the start, so this tests for a prefix; the rest of
    // the message is free but for the word looked for below.
    EXPECT_EQ(problems[i].rfind(expected[i] + ", ", 0), 0u) << problems[i];
    EXPECT_NE(problems[i].find("spreadsheet"), std::string::npos) << problems[i];
  }
}

// A list of tens of thousands of lines loads in one pass (names are looked up in a hash set),
// and a list of broken lines is told in a few lines, not one a line.
TEST(ExternalAiFile, ALargeListLoadsWholeAndItsBrokenLinesAreCounted) {
  // Every name of one, two and three letters, as many as fit in the file size limit.
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // 52 + 2,704 + 140,608 names, whose lines would take 857,376 bytes. The filling loop below has
  // no end but the size limit, so the limit must stay below this or the index runs past the names.
  std::vector<std::string> names;
  for (const char a : letters) names.push_back(std::string(1, a));
  for (const char a : letters)
    for (const char b : letters) names.push_back(std::string{a, b});
  for (const char a : letters)
    for (const char b : letters)
      for (const char c : letters) names.push_back(std::string{a, b, c});
  std::string distinct;
  std::size_t lines = 0;
  for (; distinct.size() + names[lines].size() + 3 <= TextFileLimit; ++lines)
    distinct += names[lines] + "|p\n";
  ASSERT_GT(lines, 44'000u);
  NameSet taken;
  std::vector<ExternalAiSpec> entries;
  std::vector<std::string> problems;
  parseExternalAiFile(distinct, "ais.txt", taken, entries, problems);
  EXPECT_EQ(entries.size(), lines);
  EXPECT_TRUE(problems.empty());

  constexpr int Copies = 65'536;  // the shortest lines that fit
  std::string copies;
  for (int i = 0; i < Copies; ++i) copies += "d|p\n";
  ASSERT_LE(copies.size(), TextFileLimit);
  // An empty set, so that the first 'd' is accepted and the clashes come from within this text.
  NameSet none;
  entries.clear();
  parseExternalAiFile(copies, "ais.txt", none, entries, problems);
  EXPECT_EQ(entries.size(), 1u);
  // One message for each line reported and a last one with the count of the rest.
  ASSERT_EQ(problems.size(), static_cast<std::size_t>(ReportedBrokenLines) + 1);
  EXPECT_EQ(problems.front(), "ais.txt: line 2: the name 'd' is already taken by another AI");
  EXPECT_EQ(problems[ReportedBrokenLines - 1], "ais.txt: line " + std::to_string(ReportedBrokenLines + 1) +
                                                   ": the name 'd' is already taken by another AI");
  // Of 65,536 lines one is good, leaving 65,535 broken ones less those told.
  EXPECT_EQ(problems.back(),
            "ais.txt: " + std::to_string(Copies - 1 - ReportedBrokenLines) + " more broken lines not shown");
}

TEST(ExternalAiFile, ValuesAreEchoedEscapedAndCutToALine) {
  // A name that sets the terminal's title, twice; a time limit of a thousand digits.
  const std::string titled = "\x1b]0;owned\x07 ai | p\n";
  // The titled line comes twice because a good name is not echoed: its second use is the one
  // refused and quoted.
  const std::string text = titled + titled + "x | p | " + std::string(1000, '9') + "\n";
  NameSet taken;
  std::vector<ExternalAiSpec> entries;
  std::vector<std::string> problems;
  parseExternalAiFile(text, "ais.txt", taken, entries, problems);
  const Words expected{
      "ais.txt: line 2: the name '\\x1b]0;owned\\x07 ai' is already taken by another AI",
      "ais.txt: line 3: expected a time limit of 1..600000 ms, found '" + std::string(80, '9') + "…'",
  };
  EXPECT_EQ(problems, expected);
}
