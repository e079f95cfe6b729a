/*
 * Converts between position text and a board with its sequence of pairs. Parsing walks the lines
 * in two phases, board rows until the marker line and pairs after it, and collects views into the
 * caller's text. The board and sequence are built only when the whole text has passed its checks,
 * so the builders can index without checking again. Each check reports through one helper that
 * fills both languages and returns false, which ends the parse at the first error. Formatting
 * writes the same layout back, listing just the given pairs.
 */
#include "position/position_file.h"

#include <vector>

#include "board/cell_letters.h"
#include "sys/printable_text.h"
#include "sys/text_lines.h"

namespace {
constexpr std::string_view BoardLetters = ".RBYG*";
constexpr std::string_view PairLetters = "RBYG";
constexpr std::string_view NextMarker = "next:";

// '.' falls to the default together with any unknown letter, so the text must have been checked
// before it gets here.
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

// An empty line counts as blank too, since the search then finds nothing.
bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Characters, not bytes, so that a line holding a multi-byte character reports its real width.
int characterCount(std::string_view text) {
  int count = 0;
  // Each byte that starts a character adds 1. "盤面" is 6 bytes long in UTF-8 and counts as 2.
  for (char c : text) count += !isUtf8ContinuationByte(c);
  return count;
}

// The offending text for a message, cut short so that a huge line gives a readable one.
std::string quoted(std::string_view text) { return quotedPrintable(text, 24); }

// Fills `error`; the English message keeps the tool's wording, where the column is named
// only for a wrong board letter.
bool fail(PositionError& error, int line, int column, bool englishNamesColumn, const std::string& english,
          const std::string& japanese) {
  // The result is false in every case, so a caller can report and leave with a single return. The
  // place goes into the English text only; `japanese` is stored as given.
  error.line = line;
  error.column = column;
  error.english = "line " + std::to_string(line) + ": ";
  if (englishNamesColumn) error.english += "column " + std::to_string(column) + ": ";
  error.english += english;
  error.japanese = japanese;
  return false;
}

// Checks one board line; the message names the first character that is not allowed.
bool checkBoardLine(std::string_view line, int lineNumber, PositionError& error) {
  // Tested before the width so that a line such as "next: RB" is told about the marker rather than
  // about having 8 characters.
  if (line.substr(0, 4) == "next") {
    return fail(
        error, lineNumber, 1, false,
        "expected a line that is exactly 'next:' (the pairs follow on the next lines), found " + quoted(line),
        "'next:' だけの行が必要です (組は次の行から書きます)。見つかったのは " + quoted(line));
  }
  const int width = characterCount(line);
  if (width != 6) {
    // The column points at the first surplus character or just past the end: 8 characters give
    // column 7, 4 characters give column 5.
    return fail(error, lineNumber, width > 6 ? 7 : width + 1, false,
                "expected a board line of exactly 6 characters from . R B Y G * or 'next:', found " +
                    std::to_string(width) + " characters " + quoted(line),
                "盤面の行は . R B Y G * のちょうど6文字か 'next:' です。見つかったのは " +
                    std::to_string(width) + "文字の " + quoted(line));
  }
  // `i` counts bytes and `column` counts characters. In "R盤BYG." the second character spans bytes
  // 1 to 3, so it is reported whole at column 2. A line that passes has six one-byte characters,
  // which lets buildBoard index it by byte.
  for (std::size_t i = 0, column = 1; i < line.size(); ++column) {
    std::size_t end = i + 1;
    while (end < line.size() && isUtf8ContinuationByte(line[end])) ++end;
    if (end - i != 1 || BoardLetters.find(line[i]) == std::string_view::npos) {
      const std::string found = quoted(line.substr(i, end - i));
      return fail(error, lineNumber, static_cast<int>(column), true,
                  "expected one of . R B Y G *, found " + found,
                  "盤面の文字は . R B Y G * のどれかです。見つかったのは " + found);
    }
    i = end;
  }
  return true;
}

// Reads the pairs of one line after "next:", appending them to `pairs`.
bool readPairs(std::string_view line, int lineNumber, std::vector<std::string_view>& pairs,
               PositionError& error) {
  std::size_t i = 0;
  for (;;) {
    // Skips the spaces and tabs before the next pair. Running out of text here is the normal end
    // of the line.
    i = line.find_first_not_of(" \t", i);
    if (i == std::string_view::npos) return true;
    std::size_t end = line.find_first_of(" \t", i);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view token = line.substr(i, end - i);
    // Counting the characters before the token gives a column that stays right for multi-byte
    // text.
    const int column = characterCount(line.substr(0, i)) + 1;
    const bool lettersOk = token.size() == 2 && PairLetters.find(token[0]) != std::string_view::npos &&
                           PairLetters.find(token[1]) != std::string_view::npos;
    if (!lettersOk) {
      return fail(error, lineNumber, column, false,
                  "expected pairs of two letters from R B Y G separated by spaces, found " + quoted(token),
                  "組は R B Y G の2文字で、空白で区切ります。見つかったのは " + quoted(token));
    }
    // Tested before the append, and `pairs` carries over from line to line, so the limit holds for
    // the whole file. A malformed token is reported as such even when the list is already full.
    if (pairs.size() == SequencePairs) {
      return fail(error, lineNumber, column, false, "expected at most 128 pairs, found more",
                  "組は128個までです。それより多く書かれています");
    }
    pairs.push_back(token);
    i = end;
  }
}

void buildBoard(const std::vector<std::string_view>& rows, Board& board) {
  initBoard(board);
  // The first line in the file is the highest row. Three lines fill rows 3, 2 and 1, and the rows
  // above keep what initBoard gave them.
  int y = static_cast<int>(rows.size());
  for (std::string_view row : rows) {
    for (int x = 1; x <= 6; ++x) board.at(x, y) = cellFromLetter(row[x - 1]);
    --y;
  }
}

void buildSequence(const std::vector<std::string_view>& pairs, NextSequence& sequence) {
  for (int k = 0; k < SequencePairs; ++k) {
    // Repeats the given pairs until the sequence is full. With three pairs, k = 3 takes the first
    // again and k = 127 takes the second. An empty list would divide by zero, so parsePosition
    // rejects it beforehand.
    const std::string_view pair = pairs[k % pairs.size()];
    sequence[2 * k] = cellFromLetter(pair[0]);
    sequence[2 * k + 1] = cellFromLetter(pair[1]);
  }
}
}  // namespace

bool parsePosition(std::string_view text, Position& out, PositionError& error) {
  text = withoutByteOrderMark(text);

  std::vector<std::string_view> rows;
  std::vector<std::string_view> pairs;
  bool inPairs = false;
  TextLines lines(text);
  std::string_view line;
  while (lines.next(line)) {
    const int lineNumber = lines.number();
    // The blank test comes first because front() needs a non-empty line. A comment must have '#'
    // as its very first character; after a space it is treated as content.
    if (isBlank(line) || line.front() == '#') continue;

    // There is no way back to board rows after the marker, so a second "next:" is read as a
    // malformed pair.
    if (inPairs) {
      if (!readPairs(line, lineNumber, pairs, error)) return false;
    } else if (line == NextMarker) {
      // The marker is compared before the row limit is tested; otherwise a full 14-row board could
      // never be followed by it.
      if (rows.empty()) {
        return fail(error, lineNumber, 1, false, "expected 1 to 14 board lines before 'next:', found none",
                    "'next:' の前に盤面の行が1～14行必要ですが、ありません");
      }
      inPairs = true;
    } else if (rows.size() == MaxBoardLines) {
      return fail(error, lineNumber, 1, false, "expected 'next:' after 14 board lines, found " + quoted(line),
                  "盤面14行の後には 'next:' が必要です。見つかったのは " + quoted(line));
    } else {
      if (!checkBoardLine(line, lineNumber, error)) return false;
      rows.push_back(line);
    }
  }

  // Errors about a missing part have no line of their own, so they are placed one past the last
  // line number.
  const int endLine = lines.number() + 1;
  if (!inPairs) {
    if (rows.empty()) {
      return fail(error, endLine, 1, false,
                  "expected board lines, then 'next:' and the pairs, found the end of the file",
                  "盤面の行、'next:'、組が必要ですが、ファイルが終わりました");
    }
    return fail(error, endLine, 1, false, "expected 'next:' and the pairs, found the end of the file",
                "'next:' と組が必要ですが、ファイルが終わりました");
  }
  if (pairs.empty()) {
    return fail(error, endLine, 1, false, "expected 1 to 128 pairs after 'next:', found the end of the file",
                "'next:' の後に組が1～128個必要ですが、ファイルが終わりました");
  }
  // `out` is first written here, after the last check that can fail. The rows and pairs still
  // point into `text`, which must stay alive until both builders are done.
  buildBoard(rows, out.board);
  buildSequence(pairs, out.sequence);
  out.givenPairs = static_cast<int>(pairs.size());
  return true;
}

// `error` is written only on failure; after a success it keeps its old content.
bool parsePosition(std::string_view text, Position& out, std::string& error) {
  PositionError detailed;
  if (parsePosition(text, out, detailed)) return true;
  error = detailed.english;
  return false;
}

char positionLetter(CellCode code) { return cellLetter(code); }

std::string formatBoard(const Board& board) {
  std::string text;
  // Empty upper rows are written as well, so the text always has the full 14 lines and each row
  // returns to the same height when parsed.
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
    // Starts a new line before every 16th pair. At k = 0 this also ends the "next:" line, which
    // must hold nothing else to be recognised. With 17 pairs the second line holds one.
    text += k % 16 == 0 ? '\n' : ' ';
    text += positionLetter(p.sequence[2 * k]);
    text += positionLetter(p.sequence[2 * k + 1]);
  }
  text += '\n';
  return text;
}
