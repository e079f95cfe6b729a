// AI names as users write them, odd ones included, on every path a name takes: the AI file,
// --ai-cmd and a shard's ai_name column; into the CSV, the summary and the report's plots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ai/registry.h"
#include "cli_support.h"
#include "play/cli_common.h"

namespace {

// A word the shell passes on as it is.
std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The cells of a CSV text, unquoted.
std::vector<std::string> cells(const std::string& csv) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted && c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
      out.back() += c;
      ++i;
    } else if (c == '"' && (quoted || out.back().empty())) {
      quoted = !quoted;
    } else if (!quoted && (c == ',' || c == '\n')) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// The cells a spreadsheet would run as formulas.
std::vector<std::string> formulaCells(const std::string& csv) {
  std::vector<std::string> found;
  for (const std::string& cell : cells(csv)) {
    if (!cell.empty() && std::string("=+-@\t\r").find(cell.front()) != std::string::npos)
      found.push_back(cell);
  }
  return found;
}

const std::vector<std::string> FormulaNames{
    "=HYPERLINK(\"http://example.invalid\",\"x\")", "+cmd /C calc", "-2+3", "@SUM(1+1)", "\t=1", "\rx",
};

TEST(AiNames, NamesThatASpreadsheetWouldRunNeverReachACsv) {
  TempFolder folder;
  const auto path = [&](const std::string& name) { return (folder.path() / name).string(); };
  const std::string program = std::string(" | ") + EXAMPLE_CPP_AI_PATH + "\n";
  std::string list;
  for (const std::string& name : FormulaNames) list += name + program;
  const std::string aiFile = folder.write("ais.txt", list + "good" + program);
  const std::string game = " --seed 1 --games 2 --moves 3";

  // The AI file: each such line is broken and says why; the good AI plays.
  const CliRun selfplay =
      folder.run("selfplay --ai-file " + aiFile + " --ai good" + game + " --csv " + path("selfplay.csv"));
  const CliRun compare =
      folder.run("compare --ai-file " + aiFile + " --ai good,1" + game + " --csv " + path("compare.csv"));
  for (const CliRun& run : {selfplay, compare}) {
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> problems = cli::splitLines(run.err);
    EXPECT_EQ(problems.size(), FormulaNames.size()) << run.err;
    for (const std::string& problem : problems)
      EXPECT_NE(problem.find("which a spreadsheet opening the CSV of a run would take for a formula"),
                std::string::npos)
          << problem;
  }

  // --ai-cmd: a program that gives such a name in its greeting is refused before any game. A
  // carriage return reaches the name as the printable text "\r", which a spreadsheet does not run.
  for (const std::string& name : FormulaNames) {
    const std::string program = folder.write("greets.sh", "read -r _\nprintf '%s\\n' " + shellQuoted("hello 1 " + name) + "\n");
    const CliRun run = folder.run("selfplay --ai-cmd 'sh " + program + "'" + game + " --csv " + path("cmd.csv"));
    if (name == "\rx") {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_NE(run.err.find("is named '\\rx'"), std::string::npos) << run.err;
      EXPECT_EQ(formulaCells(readWholeFile(path("cmd.csv"))), std::vector<std::string>{});
      std::filesystem::remove(path("cmd.csv"));
      continue;
    }
    EXPECT_EQ(run.exitCode, 2) << name;
    EXPECT_NE(run.err.find("spreadsheet"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path("cmd.csv"))) << name;
  }

  // A shard's ai_name: merge refuses the shard and writes nothing.
  const std::string rows = readWholeFile(path("selfplay.csv"));
  ASSERT_NE(rows.find(",good,"), std::string::npos) << rows;
  for (const std::string& name : FormulaNames) {
    std::string field = "\"";
    for (const char c : name) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    std::string shard = rows;
    for (std::size_t at; (at = shard.find(",good,")) != std::string::npos;)
      shard.replace(at, 6, "," + field + "\",");
    const CliRun run =
        folder.run("merge --csv " + path("merged.csv") + " " + folder.write("shard.csv", shard));
    EXPECT_EQ(run.exitCode, 1) << name;
    EXPECT_NE(run.err.find(": line 2: column ai_name: the name '"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("spreadsheet"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path("merged.csv"))) << name;
  }

  // Every CSV written on the way holds no cell that a spreadsheet would run.
  const CliRun merged = folder.run("merge --csv " + path("merged.csv") + " " + path("compare.csv"));
  ASSERT_EQ(merged.exitCode, 0) << merged.err;
  for (const char* csv : {"selfplay.csv", "compare.csv", "merged.csv"}) {
    const std::string text = readWholeFile(path(csv));
    EXPECT_NE(text.find(",good,"), std::string::npos) << csv;
    EXPECT_EQ(formulaCells(text), std::vector<std::string>{}) << csv;
  }
}

// The SVG text gnuplot writes for a plot's key: '&' and '<' as entities, the rest as it is.
std::string svgText(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
  return out;
}

std::string htmlText(const std::string& text) {
  std::string out;
  for (const char c : text)
    out += c == '&'   ? "&amp;"
           : c == '<' ? "&lt;"
           : c == '>' ? "&gt;"
           : c == '"' ? "&quot;"
                      : std::string(1, c);
  return out;
}

TEST(AiNames, NamesReachTheReportAsText) {
  TempFolder folder;
  // What gnuplot would read as syntax: quotes of both kinds, a backslash, a macro, a data block,
  // the end of a command; markup; and a carriage return inside the name (names have no line
  // feed: the AI file is read by lines, --ai-cmd refuses one, and a CSV row is one line).
  const struct {
    std::string name, shown;
  } names[] = {
      {"'Quoted' greedy", "'Quoted' greedy"}, {"back\\slash \"double\"", "back\\slash \"double\""},
      {"at@ $HOME; exit", "at@ $HOME; exit"}, {"<b>bold</b> & co", "<b>bold</b> & co"},
      {"cr\rinside", "cr\\rinside"},
  };
  std::string list, ais;
  for (const auto& n : names) {
    list += n.name + " | " + EXAMPLE_CPP_AI_PATH + "\n";
    ais += (ais.empty() ? "" : ",") + std::to_string(BuiltinAiCount + static_cast<int>(&n - names));
  }
  const std::string aiFile = folder.write("ais.txt", list);
  const std::string report = (folder.path() / "report.html").string(),
                    csv = (folder.path() / "games.csv").string();
  const CliRun run = folder.run("compare --ai-file " + aiFile + " --ai " + ais +
                                " --games 2 --seed 1 --moves 3 --report " + report + " --csv " + csv);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string mergedReport = (folder.path() / "merged.html").string();
  const CliRun merged = folder.run("merge --report " + mergedReport + " " + csv);
  ASSERT_EQ(merged.exitCode, 0) << merged.err;
  for (const auto& [r, html] :
       {std::pair{run, readWholeFile(report)}, std::pair{merged, readWholeFile(mergedReport)}}) {
    for (const auto& n : names) {
      const std::string label =
          n.shown + " (" + std::to_string(BuiltinAiCount + static_cast<int>(&n - names)) + ")";
      EXPECT_TRUE(r.out.find(label + " vs ") != std::string::npos ||
                  r.out.find(" vs " + label + ": ") != std::string::npos)
          << label << "\n"
          << r.out;
      EXPECT_NE(html.find("<span class=\"name\">" + htmlText(label) + "</span></td>"), std::string::npos)
          << label;
      // In the key of the scores, the chains and the survival plots.
      std::size_t keys = 0;
      const std::string key = ">" + svgText(label) + "</text>";
      for (std::size_t at = html.find(key); at != std::string::npos; at = html.find(key, at + 1)) ++keys;
      EXPECT_EQ(keys, 3u) << label;
    }
  }
}

// --ai-cmd names its AI as the program's greeting does, so that no path of the author's machine
// reaches the CSV or the report; standard error tells the command once. A name another AI has
// already gets a number; a program that cannot greet is refused before any game.
TEST(AiNames, AnAiCmdIsNamedByItsGreeting) {
  TempFolder folder;
  const auto path = [&](const std::string& name) { return (folder.path() / name).string(); };
  const std::string python = std::string("python3 ") + EXAMPLE_PYTHON_AI_PATH;
  // A script AI that greets with the name of a built-in AI and answers every request alike.
  const std::string clash = folder.write("clash.sh",
                                         "echo 'hello 1 " + std::string(BuiltinAis[4].name) +
                                             "'\nwhile read -r line; do [ \"$line\" = '# go' ] && echo 'move 3 0'; "
                                             "done\n");
  const CliRun run = folder.run("compare --ai 1 --ai-cmd '" + python + "' --ai-cmd '" + python +
                                "' --ai-cmd 'sh " + clash + "' --games 2 --seed 1 --moves 5 --csv " +
                                path("games.csv") + " --report " + path("report.html"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string n = std::to_string(BuiltinAiCount);
  EXPECT_EQ(run.err, "--ai-cmd '" + python + "' is named 'greedy.py'\n--ai-cmd '" + python +
                         "' is named 'greedy.py 2'\n--ai-cmd 'sh " + clash + "' is named '" + BuiltinAis[4].name +
                         " 2'\n");
  const std::string csv = readWholeFile(path("games.csv"));
  for (const std::string& row :
       std::vector<std::string>{",greedy.py,1,1,", ",greedy.py 2,1,1,", "," + std::string(BuiltinAis[4].name) + " 2,1,1,"})
    EXPECT_NE(csv.find(row), std::string::npos) << row << "\n" << csv;
  const std::string html = readWholeFile(path("report.html"));
  EXPECT_NE(html.find("greedy.py 2 ("), std::string::npos);
  for (const std::string& text : {csv, html, run.out}) {
    EXPECT_EQ(text.find(EXAMPLE_PYTHON_AI_PATH), std::string::npos);
    EXPECT_EQ(text.find(folder.path().string()), std::string::npos);
  }

  // Handshakes that fail: refused with the reason, exit code 2, before any game.
  const std::string early = folder.write("early.sh", "exit 3\n");
  const std::string other = folder.write("other.sh", "read -r _\necho 'move 3 0'\n");
  const std::string number = folder.write("number.sh", "read -r _\necho 'hello 1 12'\n");
  const std::string nameless = folder.write("nameless.sh", "read -r _\necho 'hello 1  '\n");
  const struct {
    std::string command, reason;
  } refused[] = {
      {"sh " + early, "the program exited with code 3 before saying hello"},
      {"sh " + other, "the program said 'move 3 0' instead of 'hello 1 NAME'"},
      {"sleep 5", "the program did not say hello within 300 ms"},
      {"sh " + number, "the name '12' of its greeting is a number"},
      {"sh " + nameless, "a greeting without a name"},
      {path("no-such-program"), "cannot start"},
  };
  for (const auto& r : refused) {
    const CliRun bad =
        folder.run("compare --ai 1 --ai-cmd '" + r.command + "' --ai-timeout 300 --games 1 --seed 1 --csv " +
                   path("bad.csv"));
    EXPECT_EQ(bad.exitCode, 2) << r.command;
    EXPECT_EQ(bad.err.rfind("--ai-cmd '" + r.command + "': ", 0), 0u) << bad.err;
    EXPECT_NE(bad.err.find(r.reason), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "");
    EXPECT_FALSE(std::filesystem::exists(path("bad.csv"))) << r.command;
  }
}

// One program at several settings is several AIs: lines of the AI file with a field of
// settings, and --ai-cmd with settings after its '|', which is named by its greeting and its
// settings. Each plays at its own setting and has a name of its own in the CSV.
TEST(AiNames, SettingsMakeOneProgramSeveralAis) {
  TempFolder folder;
  const auto path = [&](const std::string& name) { return (folder.path() / name).string(); };
  // Plays every pair into the column its option says.
  const std::string script =
      folder.write("column.sh",
                   "read -r _\necho 'hello 2 column'\necho 'option column int 3 1 6'\necho ready\nc=3\n"
                   "while read -r a b v; do case \"$a\" in set) c=$v;; '#') [ \"$b\" = go ] && echo \"move "
                   "$c 0\";; esac; done\n");
  const std::string aiFile =
      folder.write("ais.txt", "Column three | sh " + script + "\nColumn five | sh " + script +
                                  " | column=5\nColumn typo | sh " + script + " | colum=5\n");
  const std::string position = folder.write("empty.txt", "......\nnext:\nRB YY GR BG\n");
  for (const auto& [name, result] : {std::pair{"Column three", "(3,0)"}, std::pair{"Column five", "(5,0)"}}) {
    const CliRun run = folder.run("ai --ai-file " + aiFile + " '" + name + "' " + position);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(std::string("> Result:") + result + "\n"), std::string::npos) << name << "\n"
                                                                                         << run.out;
  }

  const std::string twoCommand = "sh " + script + " | column=2";
  const std::string unknownCommand = "sh " + script + " | column=2 width=9";
  const CliRun run = folder.run(
      "compare --ai-file " + aiFile + " --ai 'Column three,Column five,Column typo' --ai-cmd '" + twoCommand +
      "' --ai-cmd '" + unknownCommand + "' --games 2 --seed 1 --moves 3 --csv " + path("games.csv"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err,
            "--ai-cmd '" + twoCommand + "' is named 'column column=2'\n--ai-cmd '" + unknownCommand +
                "': setting width=9 ignored: the program declares no option 'width'\n--ai-cmd '" +
                unknownCommand +
                "' is named 'column column=2 2'\nAI 'Column typo': setting colum=5 ignored: the program "
                "declares no option 'colum'\n");
  const std::vector<std::string> csv = cells(readWholeFile(path("games.csv")));
  for (const char* name :
       {"Column three", "Column five", "Column typo", "column column=2", "column column=2 2"})
    EXPECT_EQ(std::count(csv.begin(), csv.end(), name), 2) << name;

  const CliRun bad = folder.run("ai --ai-cmd 'sh " + script + " | column' " + position);
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("settings 'column': expected OPTION=VALUE, found 'column'"), std::string::npos)
      << bad.err;
}

}  // namespace
