/*
 * Loads positions, parses integers and shapes text for output. The functions share no state and
 * can be called in any order. Loading reports failures on standard error, while integer parsing
 * stays silent and leaves any message to its caller.
 */
#include "play/cli_common.h"

#include <charconv>
#include <cstdio>

#include "sys/console.h"
#include "sys/input_file.h"

namespace cli {

bool loadPositionFile(const std::string& path, Position& out) {
  const InputFile file = readInputFile(path, TextFileLimit, PastLimit::Refuse);
  if (file.error) {
    std::fprintf(stderr, "%s: cannot read the position file: %s\n", path.c_str(),
                 describeInEnglish(file.error).c_str());
    return false;
  }
  std::string error;
  if (!parsePosition(file.bytes, out, error)) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

void printBoard(const Board& board, Console& console) { console.print("%s", formatBoard(board).c_str()); }

std::string chainStepLine(int number, const ChainStep& step, int score) {
  std::string groups;
  for (const std::int32_t size : step.groupSizes) {
    // The space goes before each size but the first, so sizes 4 and 5 give "4 5".
    if (!groups.empty()) groups += ' ';
    groups += std::to_string(size);
  }
  return "step " + std::to_string(number) + ": erased " + std::to_string(step.erased) + ", colours " +
         std::to_string(step.colorCount) + ", groups " + groups + ", score " + std::to_string(score);
}

std::optional<long long> parseInteger(std::string_view text, long long min, long long max) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, status] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "12x" stops at 'x' and is refused, as are a leading '+' or
  // space and a value overflowing long long.
  if (text.empty() || status != std::errc() || rest != end || value < min || value > max) return std::nullopt;
  return value;
}

std::string withoutMilliseconds(std::string_view line) {
  constexpr std::string_view EndLine = "> 計算終了 (";
  if (line.substr(0, EndLine.size()) != EndLine) return std::string(line);
  const std::size_t close = line.find(" ms)", EndLine.size());
  if (close == std::string_view::npos) return std::string(line);
  // Resuming after the space turns "(12 ms)" into "(ms)"; whatever follows is kept.
  return std::string(EndLine) + std::string(line.substr(close + 1));
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final '\n' adds no empty line, but inner ones count: "a\n\nb\n" gives "a", "" and "b".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace cli
