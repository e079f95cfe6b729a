#include "position/position_file.h"

#include <vector>

namespace {
constexpr std::string_view BoardLetters = ".RBYG*";
constexpr std::string_view PairLetters = "RBYG";
constexpr std::string_view NextMarker = "next:";
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

CellCode cellFromLetter(char letter) {
  switch (letter) {
    case 'R': return Red;
    case 'B': return Blue;
    case 'Y': return Yellow;
    case 'G': return Green;
    case '*': return Garbage;
    default: return Empty;
  }
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Characters, not bytes, so that a line holding a multi-byte character reports its real width.
int characterCount(std::string_view text) {
  int count = 0;
  for (char c : text) count += !isContinuationByte(c);
  return count;
}

// The offending text for a message, cut short so that a huge line gives a readable one.
// Built by appending: GCC 12 at -O3 sees a false overlap in "'" + std::string(...).
std::string quoted(std::string_view text) {
  constexpr std::size_t Limit = 24;
  std::string out = "'";
  if (text.size() <= Limit) {
    out.append(text);
  } else {
    std::size_t cut = Limit;
    while (cut > 0 && isContinuationByte(text[cut])) --cut;
    out.append(text.substr(0, cut)).append("...");
  }
  return out.append("'");
}

std::string at(int lineNumber) { return "line " + std::to_string(lineNumber) + ": "; }

// Checks one board line; the message names the first character that is not allowed.
bool checkBoardLine(std::string_view line, int lineNumber, std::string& error) {
  if (line.substr(0, 4) == "next") {
    error = at(lineNumber) +
            "expected a line that is exactly 'next:' (the pairs follow on the next lines), found " +
            quoted(line);
    return false;
  }
  const int width = characterCount(line);
  if (width != 6) {
    error = at(lineNumber) +
            "expected a board line of exactly 6 characters from . R B Y G * or 'next:', found " +
            std::to_string(width) + " characters " + quoted(line);
    return false;
  }
  for (std::size_t i = 0, column = 1; i < line.size(); ++column) {
    std::size_t end = i + 1;
    while (end < line.size() && isContinuationByte(line[end])) ++end;
    if (end - i != 1 || BoardLetters.find(line[i]) == std::string_view::npos) {
      error = at(lineNumber) + "column " + std::to_string(column) + ": expected one of . R B Y G *, found " +
              quoted(line.substr(i, end - i));
      return false;
    }
    i = end;
  }
  return true;
}

// Reads the pairs of one line after "next:", appending them to `pairs`.
bool readPairs(std::string_view line, int lineNumber, std::vector<std::string_view>& pairs,
               std::string& error) {
  std::size_t i = 0;
  for (;;) {
    i = line.find_first_not_of(" \t", i);
    if (i == std::string_view::npos) return true;
    std::size_t end = line.find_first_of(" \t", i);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view token = line.substr(i, end - i);
    const bool lettersOk = token.size() == 2 && PairLetters.find(token[0]) != std::string_view::npos &&
                           PairLetters.find(token[1]) != std::string_view::npos;
    if (!lettersOk) {
      error = at(lineNumber) + "expected pairs of two letters from R B Y G separated by spaces, found " +
              quoted(token);
      return false;
    }
    if (pairs.size() == SequencePairs) {
      error = at(lineNumber) + "expected at most 128 pairs, found more";
      return false;
    }
    pairs.push_back(token);
    i = end;
  }
}

void buildBoard(const std::vector<std::string_view>& rows, Board& board) {
  initBoard(board);
  int y = static_cast<int>(rows.size());
  for (std::string_view row : rows) {
    for (int x = 1; x <= 6; ++x) board.at(x, y) = cellFromLetter(row[x - 1]);
    --y;
  }
}

void buildSequence(const std::vector<std::string_view>& pairs, NextSequence& sequence) {
  for (int k = 0; k < SequencePairs; ++k) {
    const std::string_view pair = pairs[k % pairs.size()];
    sequence[2 * k] = cellFromLetter(pair[0]);
    sequence[2 * k + 1] = cellFromLetter(pair[1]);
  }
}
}  // namespace

bool parsePosition(std::string_view text, Position& out, std::string& error) {
  if (text.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark)
    text.remove_prefix(Utf8ByteOrderMark.size());

  std::vector<std::string_view> rows;
  std::vector<std::string_view> pairs;
  bool inPairs = false;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Files written on other systems end their lines with "\r\n".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (isBlank(line) || line.front() == '#') continue;

    if (inPairs) {
      if (!readPairs(line, lineNumber, pairs, error)) return false;
    } else if (line == NextMarker) {
      if (rows.empty()) {
        error = at(lineNumber) + "expected 1 to 14 board lines before 'next:', found none";
        return false;
      }
      inPairs = true;
    } else if (rows.size() == MaxBoardLines) {
      error = at(lineNumber) + "expected 'next:' after 14 board lines, found " + quoted(line);
      return false;
    } else {
      if (!checkBoardLine(line, lineNumber, error)) return false;
      rows.push_back(line);
    }
  }

  const int endLine = lineNumber + 1;
  if (!inPairs) {
    error = at(endLine) + (rows.empty()
                               ? "expected board lines, then 'next:' and the pairs, found the end of the file"
                               : "expected 'next:' and the pairs, found the end of the file");
    return false;
  }
  if (pairs.empty()) {
    error = at(endLine) + "expected 1 to 128 pairs after 'next:', found the end of the file";
    return false;
  }
  buildBoard(rows, out.board);
  buildSequence(pairs, out.sequence);
  out.givenPairs = static_cast<int>(pairs.size());
  return true;
}

char positionLetter(CellCode code) {
  switch (code) {
    case Empty: return '.';
    case Red: return 'R';
    case Blue: return 'B';
    case Yellow: return 'Y';
    case Green: return 'G';
    case Garbage: return '*';
    default: return '?';
  }
}

std::string formatBoard(const Board& board) {
  std::string text;
  for (int y = MaxBoardLines; y >= 1; --y) {
    for (int x = 1; x <= 6; ++x) text += positionLetter(board.at(x, y));
    text += '\n';
  }
  return text;
}

std::string formatPosition(const Position& p) {
  std::string text = formatBoard(p.board);
  text += NextMarker;
  for (int k = 0; k < p.givenPairs; ++k) {
    text += k % 16 == 0 ? '\n' : ' ';
    text += positionLetter(p.sequence[2 * k]);
    text += positionLetter(p.sequence[2 * k + 1]);
  }
  text += '\n';
  return text;
}
