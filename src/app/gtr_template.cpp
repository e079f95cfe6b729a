#include "app/gtr_template.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <string_view>

#include "sys/console.h"
#include "sys/input_file.h"

namespace {
constexpr int TemplateRows = 13;
constexpr int TemplateColumns = 6;
constexpr const char* TemplatePath = "./data/gtr.txt";

// Labels are numbered by the first appearance of their character, reading order. Lines past
// the 13th and characters past the 6th of a line are ignored: they get no cell and no
// number, so the numbers in the grid are always 1, 2, 3, ... without gaps.
GtrTemplate parseTemplate(std::string_view text) {
  GtrTemplate loaded;  // cells no line reaches stay 0
  std::map<char, std::int8_t> labels{{'0', 0}};
  std::int8_t counter = 0;
  for (int row = 0; row < TemplateRows && !text.empty(); ++row) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // The carriage return of a CR LF end is not part of the line; a last line without a line
    // feed keeps all its characters.
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    const int width = std::min<int>(static_cast<int>(line.size()), TemplateColumns);
    for (int column = 0; column < width; ++column) {
      const char c = line[column];
      auto found = labels.find(c);
      if (found == labels.end()) found = labels.emplace(c, ++counter).first;
      loaded.cells[row][column] = found->second;
    }
  }
  return loaded;
}

// Reads the file into `t`, or says why it could not (`t` then unchanged).
FileError readTemplate(GtrTemplate& t) {
  const InputFile file = readInputFile(TemplatePath, TextFileLimit, PastLimit::Refuse);
  if (!file.error) t = parseTemplate(file.bytes);
  return file.error;
}

}  // namespace

int LoadGtrTemplate(GtrTemplate& t) { return readTemplate(t) ? -1 : 0; }

void DumpGtrTemplate(Console& console) {
  GtrTemplate t;  // all zero: a missing file dumps as 13 lines of six zeros
  // A file that is simply not there is the ordinary case and stays silent; anything else at
  // the name (a folder, a FIFO, a file too large) is worth a line.
  const FileError error = readTemplate(t);
  if (error && !(error.problem == FileProblem::CannotOpen && error.systemError == ENOENT))
    console.print("%s\nテンプレートを読み込めませんでした: %s\n", TemplatePath,
                  describeInJapanese(error).c_str());
  for (const auto& row : t.cells) {
    std::string line;
    for (const std::int8_t value : row) line += std::to_string(value);
    console.print("%s\n", line.c_str());
  }
}
