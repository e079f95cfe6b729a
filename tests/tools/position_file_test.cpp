/*
 * Feeds texts to parsePosition and checks either that they are accepted or how the error message
 * begins, line and column included. A table covers one accepted or refused form per row, and two
 * further tests look at the values a parsed position holds and at writing it out and reading it
 * back. The builders of pair lists and board rows serve the table, so the line numbers it expects
 * depend on where they break lines.
 */
#include "position/position_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/board_text.h"

namespace {

std::string pairs(int count) {
  std::string text;
  // The comma makes both appends one loop body: the separator first, then the pair.
  for (int i = 0; i < count; ++i) text += i % 10 == 0 ? "\n" : " ", text += "RB";
  return text + "\n";
}

std::string boardLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "......\n";
  return text;
}

struct Case {
  const char* name;
  // Held as a std::string because one case has a NUL inside its text; that case also passes its
  // length, since a bare literal would end at the NUL.
  std::string text;
  std::string error;  // empty for a valid file; else the start of the message
};

// Shown by GoogleTest in place of the bytes of the record.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Has no state of its own; it ties Case to the TEST_P body and to the table, which both refer to
// it by name.
class PositionFileCases : public testing::TestWithParam<Case> {};

TEST_P(PositionFileCases, ParsesOrNamesTheLine) {
  const Case& c = GetParam();
  Position p;
  std::string error;
  const bool ok = parsePosition(c.text, p, error);
  if (c.error.empty()) {
    EXPECT_TRUE(ok) << error;
  } else {
    EXPECT_FALSE(ok);
    // Only the start is compared, so a row may stop before the part of the message it does not
    // care about. substr cuts at the end of the string, so a message shorter than expected fails
    // the comparison and does not throw.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PositionFileCases,
    testing::Values(
        Case{"OneLineOnePair", "RRB...\nnext:\nGY\n", ""},
        Case{"FullHeightBoard", boardLines(14) + "next:\nRB\n", ""},
        Case{"CommentsBlanksAndCrlf", "# a note\r\n\r\n  \t\n.R*...\r\n# between\r\nnext:\r\n\r\nRB YG\r\n",
             ""},
        Case{"PairsOverLinesExactly128", "......\nnext:" + pairs(128), ""},
        Case{"NoFinalNewline", "......\nnext:\nRB", ""},
        Case{"ByteOrderMarkFirst", "\xEF\xBB\xBF......\nnext:\nRB\n", ""},
        Case{"ShortLine", "......\nRRRRR\nnext:\nRB\n",
             "line 2: expected a board line of exactly 6 characters from . R B Y G * or 'next:', found 5"},
        Case{"LongLine", "RRRRRRR\nnext:\nRB\n", "line 1: expected a board line of exactly 6 characters"},
        Case{"BadLetter", "# c\n..X...\nnext:\nRB\n",
             "line 2: column 3: expected one of . R B Y G *, found 'X'"},
        Case{"MultiByteCharacterCountsOnce", "..○...\nnext:\nRB\n",
             "line 1: column 3: expected one of . R B Y G *, found '○'"},
        // Bytes a terminal cannot show are escaped, so a NUL cannot cut the message short.
        Case{"NulByte", std::string("..\0...\nnext:\nRB\n", 15),
             "line 1: column 3: expected one of . R B Y G *, found '\\x00'"},
        Case{"CarriageReturnInsideALine", "R\rRRRR\nnext:\nRB\n",
             "line 1: column 2: expected one of . R B Y G *, found '\\r'"},
        Case{"ByteThatIsNoUtf8", "..\xFF...\nnext:\nRB\n",
             "line 1: column 3: expected one of . R B Y G *, found '\\xff'"},
        // A C1 control is well-formed UTF-8, yet some terminals obey it as an escape sequence.
        Case{"C1ControlCharacter",
             "..\xC2\x9B"
             "2J.\nnext:\nRB\n",
             "line 1: column 3: expected one of . R B Y G *, found '\\xc2\\x9b'"},
        // An overlong form of ESC is no UTF-8 at all, though a lax decoder reads it as ESC.
        Case{"OverlongControlCharacter",
             "..\xE0\x80\x9B"
             "2J.\nnext:\nRB\n",
             "line 1: column 3: expected one of . R B Y G *, found '\\xe0\\x80\\x9b'"},
        Case{"ControlBytesInAWideLine", "R\tR\x1bRRRR\nnext:\nRB\n",
             "line 1: expected a board line of exactly 6 characters from . R B Y G * or 'next:', found 8 "
             "characters 'R\\tR\\x1bRRRR'"},
        Case{"LowerCaseLetter", "..r...\nnext:\nRB\n", "line 1: column 3: expected one of"},
        Case{"FifteenBoardLines", boardLines(15) + "next:\nRB\n",
             "line 15: expected 'next:' after 14 board lines"},
        Case{"MissingNext", "......\nRB YG\n", "line 2: expected a board line of exactly 6 characters"},
        Case{"MissingNextAtEnd", "......\n......\n", "line 3: expected 'next:' and the pairs, found the end"},
        Case{"EmptyFile", "", "line 1: expected board lines, then 'next:'"},
        Case{"NextWithPairsOnItsLine", "......\nnext: RB\n",
             "line 2: expected a line that is exactly 'next:'"},
        Case{"NoBoardBeforeNext", "# only\nnext:\nRB\n",
             "line 2: expected 1 to 14 board lines before 'next:'"},
        Case{"NoPairs", "......\nnext:\n\n", "line 4: expected 1 to 128 pairs after 'next:'"},
        Case{"OddLetterCount", "......\nnext:\nRB YGR\n",
             "line 3: expected pairs of two letters from R B Y G separated by spaces, found 'YGR'"},
        Case{"SingleLetter", "......\nnext:\nRB\nY\n", "line 4: expected pairs of two letters"},
        Case{"GarbageInPairs", "......\nnext:\nR*\n", "line 3: expected pairs of two letters"},
        Case{"MoreThan128Pairs", "......\nnext:" + pairs(129), "line 15: expected at most 128 pairs"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PositionFile, LastBoardLineIsRowOneAndPairsRepeat) {
  Position p;
  std::string error;
  ASSERT_TRUE(parsePosition("G.....\n*...RB\nnext:\nRB\nYG GG\n", p, error)) << error;
  EXPECT_EQ(p.board, boardFromRows({"G.....", "*...RB"}));
  // Counts the pairs as written in the file, not the 128 that the sequence is filled up to.
  EXPECT_EQ(p.givenPairs, 3);
  // Three pairs do not divide 128: the last full group starts at k = 123 and ends at 125, so pairs
  // 126 and 127 are checked after the loop.
  for (int k = 0; k + 2 < 128; k += 3) {
    EXPECT_EQ(axisColorOf(p.sequence, k), Red);
    EXPECT_EQ(childColorOf(p.sequence, k), Blue);
    EXPECT_EQ(axisColorOf(p.sequence, k + 1), Yellow);
    EXPECT_EQ(childColorOf(p.sequence, k + 2), Green);
  }
  EXPECT_EQ(axisColorOf(p.sequence, 126), Red);  // the last pairs restart the cycle
  EXPECT_EQ(axisColorOf(p.sequence, 127), Yellow);
}

TEST(PositionFile, FormatsRowFourteenFirstAndReadsBack) {
  Position p;
  std::string error;
  // One line with a green, twelve empty ones and a bottom line make the full 14 rows, which puts
  // the green in the top row.
  ASSERT_TRUE(
      parsePosition(boardLines(0) + "..G...\n" + boardLines(12) + "Y*RB..\nnext:\nRB BY\n", p, error));
  const std::string board = formatBoard(p.board);
  EXPECT_EQ(board, "..G...\n" + boardLines(12) + "Y*RB..\n");

  Position again;
  ASSERT_TRUE(parsePosition(formatPosition(p), again, error)) << error;
  EXPECT_EQ(again.board, p.board);
  EXPECT_EQ(again.sequence, p.sequence);
  // The sequence alone would not show a lost count: writing out all 128 repeated pairs would read
  // back as the same sequence, but with 128 given pairs.
  EXPECT_EQ(again.givenPairs, 2);
}

}  // namespace
