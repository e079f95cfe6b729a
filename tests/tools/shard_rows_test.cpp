// merge against shard files that no run wrote: rows past what a game can give, fields that
// would reach the terminal raw, more AIs than a run compares; and rows written whole whatever
// their figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "cli_support.h"
#include "play/run_results.h"
#include "results/csv_row_bounds.h"
#include "results/game_csv.h"

namespace {

using Fields = std::vector<std::string>;

// A row that a run of 127 moves wrote, field by field.
Fields realRow() {
  // Fields stand in column order, so tests replace one by indexing with a CsvColumn constant. The
  // row has to stay acceptable as it is, or a refusal would no longer be due to the field a test
  // changed.
  return {"4", "シンプル", "1", "2", "127", "154510", "12", "14", "moves", "0", "0.809", "4.471", "127"};
}

// Fields are joined as they are, so a caller that wants quotes adds them itself. The comma depends
// on the text so far being non-empty, so the first field must not be empty.
std::string line(const Fields& fields) {
  std::string text;
  for (const std::string& f : fields) text += (text.empty() ? "" : ",") + f;
  return text + "\n";
}

// The bytes a terminal would obey rather than show: C0 but tab and line feed, DEL, and C1 as
// UTF-8 writes it. The offset of the first, or npos.
std::size_t firstRawControl(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, a byte such as 0xC2 would be negative and match none of the
    // comparisons below.
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F) return i;
    // A byte from 0x80 to 0x9F counts only right after 0xC2. Elsewhere it is an ordinary part of a
    // longer character, such as the 0x82 in シ (E3 82 B7), and must not be reported.
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9F)
      return i;
  }
  return std::string::npos;
}

// Whole figures get no decimals and times get three, so a step of 0.001 past a bound still shows
// in the text.
std::string decimal(double value, bool integer) {
  char text[400];  // the 309 digits of the largest double, and its decimals
  std::snprintf(text, sizeof text, integer ? "%.0f" : "%.3f", value);
  return text;
}

TEST(ShardRows, ARowIsWrittenWholeWhateverItsFigures) {
  cli::GameRecord r;
  // Games are numbered from 0 in the record and from 1 in the row, so this is the largest number
  // whose written form still fits an int.
  r.game = INT_MAX - 1;
  r.moves = INT_MAX;
  r.totalScore = INT_MAX;
  r.longestChain = INT_MAX;
  r.chainsFired = INT_MAX;
  r.decisionMedianMs = 1e300;
  r.decisionMaxMs = 1e300;
  const std::string name(300, 'n');
  const std::string row = cli::csvRow({"8", name, 8}, {0xFFFFFFFFu, INT_MAX}, r);
  const std::string ms = decimal(1e300, false);
  // Makes sure the case is as long as intended: 1e300 prints as 301 digits, a point and three
  // decimals, 305 characters for one figure.
  ASSERT_GT(ms.size(), 256u);
  EXPECT_EQ(row, "8," + name + ",4294967295,2147483647,2147483647,2147483647,2147483647,2147483647,moves,0," +
                     ms + "," + ms + ",2147483647\n");
}

TEST(ShardRows, EveryBoundRefusesTheFirstValuePastItSayingWhy) {
  std::vector<cli::CsvGame> rows;
  std::string error;
  // The unchanged row must pass first; otherwise the refusals below would prove nothing about the
  // bounds.
  ASSERT_TRUE(cli::parseGameCsv(cli::csvHeader() + line(realRow()), rows, error)) << error;
  cli::RowNumbers numbers{};
  // An upper bound may depend on other figures of the same row, so it is given the whole row as
  // numbers. Columns of words, such as "moves", become 0 here.
  for (int c = 0; c < cli::CsvColumnCount; ++c) numbers[c] = std::strtod(realRow()[c].c_str(), nullptr);

  for (const cli::RowBound& bound : cli::RowBounds) {
    const bool integer = bound.column != cli::DecisionMedianColumn && bound.column != cli::DecisionMaxColumn;
    const double step = integer ? 1 : 0.001;
    // Tries the nearest value outside each end. With a lowest of 0, for instance, that is -1 for a
    // whole figure and -0.001 for a time.
    for (const double value : {bound.lowest - step, bound.highest(numbers) + step}) {
      // Starts again from the real row, so exactly one field is out of range each time.
      Fields fields = realRow();
      fields[bound.column] = decimal(value, integer);
      rows.clear();
      EXPECT_FALSE(cli::parseGameCsv(cli::csvHeader() + line(fields), rows, error)) << line(fields);
      const std::string expected = "line 2: column " + std::string(cli::CsvColumnNames[bound.column]) +
                                   ": '" + fields[bound.column] + "' ";
      EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
      EXPECT_NE(error.find(bound.why), std::string::npos) << error;
    }
  }
}

// The rows that were met: each refused at once with the column and why, the files untouched.
TEST(ShardRows, MergeRefusesValuesThatNoRunProduces) {
  TempFolder folder;
  // Worked out in long long so that neither the product nor the added 1 can overflow. If INT_MAX
  // is the smaller of the two, the value tried is 2147483648, one more than an int holds.
  const std::string mostScore =
      std::to_string(std::min<long long>(127LL * cli::mostMoveScore(), INT_MAX) + 1);
  const struct {
    int column;
    std::string value;
  } cases[] = {
      {cli::DecisionMaxColumn, "1e300"},
      {cli::LongestChainColumn, "1000000"},
      {cli::LongestChainColumn, "100000"},
      {cli::LongestChainColumn, std::to_string(cli::LongestPossibleChain + 1)},
      {cli::TotalScoreColumn, mostScore},
      {cli::DecisionMedianColumn, "5"},  // longer than the game's longest decision
      {cli::ChainsFiredColumn, "128"},
      {cli::MovesColumn, "128"},
      {cli::TotalScoreColumn, std::string(1 << 20, '7')},
  };
  // Every case reuses the same three paths. That works because a refused merge must leave no
  // output behind, so the checks for missing files hold for each case by itself.
  for (const auto& c : cases) {
    Fields fields = realRow();
    fields[c.column] = c.value;
    const std::string shard = folder.write("shard.csv", cli::csvHeader() + line(fields));
    const std::string csv = (folder.path() / "merged.csv").string(),
                      report = (folder.path() / "merged.html").string();
    const CliRun run = folder.run("merge --csv " + csv + " --report " + report + " " + shard);
    const std::string what = std::string(cli::CsvColumnNames[c.column]) + " " + c.value.substr(0, 20);
    EXPECT_EQ(run.exitCode, 1) << what;
    EXPECT_EQ(run.out, "") << what;
    EXPECT_NE(run.err.find(": line 2: column " + std::string(cli::CsvColumnNames[c.column]) + ": "),
              std::string::npos)
        << run.err.substr(0, 300);
    // A value is echoed to 80 characters at most.
    EXPECT_NE(run.err.find("'" + c.value.substr(0, 80) + (c.value.size() > 80 ? "…'" : "'")),
              std::string::npos)
        << run.err.substr(0, 300);
    // Keeps the message short even for the score of 1 << 20 digits: the allowance is the length of
    // the shard's path plus 400 bytes, far less than the field.
    EXPECT_LT(run.err.size(), shard.size() + 400) << what;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err.substr(0, 300);
    EXPECT_FALSE(std::filesystem::exists(csv)) << what;
    EXPECT_FALSE(std::filesystem::exists(report)) << what;
  }
}

// The bytes are put together in pieces: the literal is split before "31m" so that its digits do
// not extend the hex escape, and the NUL is added as a string of its own because a literal would
// end there.
TEST(ShardRows, MergePrintsShardFieldsAsPrintableText) {
  TempFolder folder;
  // Clear the screen, write the clipboard (OSC 52), set the title, a C1 CSI, DEL and a NUL.
  const std::string hostile = std::string("\x1b[2J\x1b]52;c;cm0gLXJmIH4=\x07\x1b]0;owned\x07\xc2\x9b") +
                              "31m\x7f" + std::string(1, '\0') + "x";
  const std::string quoted = "\"" + hostile + "\"";
  Fields first = realRow(), second = realRow();
  first[cli::AiNameColumn] = quoted;
  // The real row is game 2, so this gives the AI two different games, which the summary line below
  // counts as "2 games".
  first[cli::GameColumn] = "1";
  second[cli::AiNameColumn] = quoted;
  const std::string good = folder.write("good.csv", cli::csvHeader() + line(first) + line(second));
  // The same AI number and game under another name, so that merging this file together with the
  // first one brings two names for AI 4.
  second[cli::AiNameColumn] = "other";
  const std::string renamed = folder.write("renamed.csv", cli::csvHeader() + line(second));
  first[cli::EndedByColumn] = hostile;
  const std::string badValue = folder.write("bad.csv", cli::csvHeader() + line(first));

  const CliRun merged = folder.run("merge " + good);
  EXPECT_EQ(merged.exitCode, 0) << merged.err;
  EXPECT_NE(
      merged.out.find(
          "ai 4 \\x1b[2J\\x1b]52;c;cm0gLXJmIH4=\\x07\\x1b]0;owned\\x07\\xc2\\x9b31m\\x7f\\x00x: 2 games"),
      std::string::npos)
      << merged.out;
  // Covers three routes to the terminal: the summary of a good file, two files that disagree on a
  // name, and a bad value quoted in an error. Both output streams are searched, since the text may
  // come out on either.
  for (const std::string& files : {good, good + " " + renamed, badValue}) {
    const CliRun run = folder.run("merge " + files);
    EXPECT_EQ(firstRawControl(run.out + run.err), std::string::npos) << files << "\n" << run.out << run.err;
  }
  EXPECT_NE(folder.run("merge " + badValue).err.find("column ended_by: bad value '\\x1b[2J"),
            std::string::npos);
}

TEST(ShardRows, OneRunComparesAtMostTheLimitOfAis) {
  TempFolder folder;
  // Writes one row for each AI, numbered from 0 and each with a name of its own, so the count of
  // rows is the count of AIs. The count is also in the file name, which keeps the two shards
  // apart.
  const auto shardOf = [&](int ais) {
    std::string text = cli::csvHeader();
    for (int a = 0; a < ais; ++a) {
      Fields fields = realRow();
      fields[cli::AiColumn] = std::to_string(a);
      fields[cli::AiNameColumn] = "ai" + std::to_string(a);
      fields[cli::GameColumn] = "1";
      text += line(fields);
    }
    return folder.write("ais" + std::to_string(ais) + ".csv", text);
  };
  const CliRun most = folder.run("merge " + shardOf(cli::MostAisInRun));
  EXPECT_EQ(most.exitCode, 0) << most.err;
  EXPECT_NE(most.out.find("ai " + std::to_string(cli::MostAisInRun - 1) + " ai"), std::string::npos);
  // As numbering starts at 0, the AI that goes over the limit is the one whose number equals the
  // limit, and the message names it.
  const CliRun tooMany = folder.run("merge " + shardOf(cli::MostAisInRun + 1));
  EXPECT_EQ(tooMany.exitCode, 1);
  EXPECT_EQ(tooMany.out, "");
  EXPECT_NE(tooMany.err.find("AI " + std::to_string(cli::MostAisInRun) + " is one AI more than the " +
                             std::to_string(cli::MostAisInRun) + " that one run compares"),
            std::string::npos)
      << tooMany.err;

  // compare counts its --ai list and its --ai-cmd programs together, before any game.
  std::string list, ais;
  // Fills the limit exactly with AIs from the file, so the single --ai-cmd program below is the
  // one too many. Their programs do not exist, so the expected message about the count must come
  // before any complaint about starting them.
  for (int a = 0; a < cli::MostAisInRun; ++a) {
    list += "ai" + std::to_string(a) + " | no-such-program-" + std::to_string(a) + "\n";
    ais += (a ? ",ai" : "ai") + std::to_string(a);
  }
  const std::string file = folder.write("ais.txt", list);
  const CliRun compare = folder.run("compare --ai-file " + file + " --ai " + ais +
                                    " --ai-cmd 'sh -c \"read x; echo hello 1 extra\"' --games 1 --seed 1 --moves 1");
  // Too many AIs on the command line ends with code 2, whereas too many in a shard ends with 1.
  EXPECT_EQ(compare.exitCode, 2);
  EXPECT_EQ(compare.out, "");
  EXPECT_NE(compare.err.find(std::to_string(cli::MostAisInRun + 1) + " AIs given: one run compares at most " +
                             std::to_string(cli::MostAisInRun)),
            std::string::npos)
      << compare.err;
}

}  // namespace
