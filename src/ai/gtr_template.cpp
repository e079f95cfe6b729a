#include "ai/gtr_template.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "board/console.h"

namespace {
constexpr int TemplateRows = 13;
constexpr int TemplateColumns = 6;
}  // namespace

// Labels are numbered by the first appearance of their character, reading order. Lines past
// the 13th and characters past the 6th of a line are ignored: they get no cell and no
// number, so the numbers in the grid are always 1, 2, 3, ... without gaps.
int LoadGtrTemplate(GtrTemplate& t) {
  std::ifstream in("./data/gtr.txt");
  if (!in) return -1;

  GtrTemplate loaded;  // cells no line reaches stay 0
  std::map<char, std::int8_t> labels{{'0', 0}};
  std::int8_t counter = 0;
  std::string line;
  for (int row = 0; row < TemplateRows && std::getline(in, line); ++row) {
    // getline drops the line feed; the carriage return of a CR LF end is not part of the line.
    if (!in.eof() && !line.empty() && line.back() == '\r') line.pop_back();
    const int width = std::min<int>(static_cast<int>(line.size()), TemplateColumns);
    for (int column = 0; column < width; ++column) {
      const char c = line[column];
      auto found = labels.find(c);
      if (found == labels.end()) found = labels.emplace(c, ++counter).first;
      loaded.cells[row][column] = found->second;
    }
  }
  t = loaded;
  return 0;
}

void DumpGtrTemplate() {
  GtrTemplate t;  // all zero: a missing file dumps as 13 lines of six zeros
  LoadGtrTemplate(t);
  for (const auto& row : t.cells) {
    std::string line;
    for (const std::int8_t value : row) line += std::to_string(value);
    consolePrintf("%s\n", line.c_str());
  }
}
