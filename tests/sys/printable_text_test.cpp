// Values from outside as messages echo them: escaped, and a long one cut to a line; names that a
// spreadsheet would run as formulas.
#include "sys/printable_text.h"

#include <gtest/gtest.h>

#include <string>

#include "sys/spreadsheet_cell.h"

namespace {

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(PrintableText, ACutEchoKeepsTheFirstCharactersEscapedAndMarksTheCut) {
  const std::string eighty(80, 'x');
  const struct {
    const char* what;
    std::string text;
    std::string expected;
  } cases[] = {
      {"short", "1e300", "1e300"},
      {"exactly the limit", eighty, eighty},
      {"one past it", eighty + "y", eighty + "…"},
      {"a megabyte of one field", std::string(1 << 20, '7'), std::string(80, '7') + "…"},
      // A character of several bytes counts once and is never split.
      {"characters, not bytes", std::string(79, 'a') + "あい", std::string(79, 'a') + "あ…"},
      {"control bytes escaped", std::string("\x1b]52;c;AA\x07") + std::string("\0z", 2) + "\xc2\x9b",
       "\\x1b]52;c;AA\\x07\\x00z\\xc2\\x9b"},
      {"an escaped byte counts as one", std::string(81, '\r'), repeated("\\r", 80) + "…"},
  };
  for (const auto& c : cases) EXPECT_EQ(cutPrintable(c.text, 80), c.expected) << c.what;
}

TEST(SpreadsheetCell, NamesThatBeginAsAFormulaAreRefusedSayingWhy) {
  const struct {
    std::string name;
    const char* start;  // nullptr: the name is fine
  } cases[] = {
      {"=HYPERLINK(\"http://example.invalid\",\"x\")", "'='"},
      {"+cmd /C calc", "'+'"},
      {"-2+3", "'-'"},
      {"@SUM(1+1)", "'@'"},
      {"\t=1", "a tab"},
      {"\r=1", "a carriage return"},
      {"greedy", nullptr},
      {"a=b+c-d@e", nullptr},
      {"'Quoted' greedy", nullptr},
      {"最大点発火（現在手）", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const std::string problem = spreadsheetFormulaProblem(c.name);
    if (!c.start) {
      EXPECT_EQ(problem, "") << c.name;
      continue;
    }
    EXPECT_EQ(problem.rfind(std::string("begins with ") + c.start + ", ", 0), 0u) << problem;
    EXPECT_NE(problem.find("formula"), std::string::npos) << problem;
  }
}

}  // namespace
