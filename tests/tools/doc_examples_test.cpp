// The `chain` and `analyse` examples of readme.txt and README.md print what the program prints
// now. Each line "$ tokokupuro-cli chain ..." or "$ tokokupuro-cli analyse ..." is run in the
// top folder of the source tree, and the lines under it (with the same indent, up to a blank
// line or the end of a code block) must match its output line for line; a line "..." stands for
// any number of lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_support.h"
#include "play/cli_common.h"

namespace fs = std::filesystem;

namespace {

struct DocExample {
  std::string where;  // file:line
  std::string args;
  std::vector<std::string> expected;
};

fs::path sourceFolder() {
  const char* source = std::getenv("TOKOKUPURO_SOURCE_DIR");
  return source ? source : ".";
}

std::vector<DocExample> examplesIn(const fs::path& file) {
  const std::vector<std::string> lines = cli::splitLines(readWholeFile(file));
  std::vector<DocExample> found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    const std::string text = line.substr(indent);
    if (!text.starts_with("$ tokokupuro-cli chain ") && !text.starts_with("$ tokokupuro-cli analyse ")) continue;
    DocExample example{file.filename().string() + ":" + std::to_string(i + 1), text.substr(17), {}};
    const std::string margin(indent, ' ');
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      const std::string& next = lines[j];
      if (next.empty() || !next.starts_with(margin) || next.starts_with(margin + "```")) break;
      example.expected.push_back(next.substr(indent));
    }
    found.push_back(example);
  }
  return found;
}

// Whether `actual` from line a on is matched by `expected` from line e on.
bool matches(const std::vector<std::string>& expected, std::size_t e, const std::vector<std::string>& actual,
             std::size_t a) {
  if (e == expected.size()) return a == actual.size();
  if (expected[e] == "...") {
    for (std::size_t skip = a; skip <= actual.size(); ++skip) {
      if (matches(expected, e + 1, actual, skip)) return true;
    }
    return false;
  }
  return a < actual.size() && expected[e] == actual[a] && matches(expected, e + 1, actual, a + 1);
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

TEST(DocExamples, ChainAndAnalyseExamplesPrintWhatTheDocsShow) {
  for (const char* doc : {"readme.txt", "README.md"}) {
    const std::vector<DocExample> examples = examplesIn(sourceFolder() / doc);
    EXPECT_FALSE(examples.empty()) << doc << " shows no chain or analyse example";
    for (const DocExample& example : examples) {
      SCOPED_TRACE(example.where + ": " + example.args);
      const std::string command = "cd '" + sourceFolder().string() + "' && " + TOKOKUPURO_CLI_PATH + " " +
                                  example.args + " 2>/dev/null";
      std::string out;
      FILE* pipe = popen(command.c_str(), "r");
      ASSERT_NE(pipe, nullptr);
      char buffer[4096];
      std::size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
      EXPECT_EQ(pclose(pipe), 0);
      EXPECT_TRUE(matches(example.expected, 0, cli::splitLines(out), 0))
          << "the docs show:\n" << joined(example.expected) << "the program prints:\n" << out;
    }
  }
}
