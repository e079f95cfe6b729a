/*
 * Fills a board cell by cell, captures what dumpBoard prints to the console and compares the text,
 * walls and floor included.
 */
#include "board/dump.h"

#include <gtest/gtest.h>

#include <string>

#include "support/console_capture.h"

namespace {
std::string dumpToString(const Board& b) {
  return captureConsole([&](Console& console) { dumpBoard(b, console); });
}
}  // namespace

TEST(Dump, EmptyBoardPrintsThirteenRowsAndTheFloor) {
  Board b;
  initBoard(b);
  std::string expected;
  for (int i = 0; i < 13; ++i) expected += "■　　　　　　■\n";
  expected += "■■■■■■■■\n";
  EXPECT_EQ(dumpToString(b), expected);
}

TEST(Dump, GlyphsAndHiddenRows) {
  Board b;
  initBoard(b);
  b.at(1, 1) = Red;
  b.at(2, 1) = Blue;
  b.at(3, 1) = Yellow;
  b.at(4, 1) = Green;
  b.at(5, 1) = Garbage;
  // With nothing written for code 5, the right wall directly follows the garbage glyph and row 1
  // prints one glyph short.
  b.at(6, 1) = 5;  // unknown code: writes nothing
  b.at(2, 13) = Red;
  b.at(3, 14) = Blue;  // row 14 is not shown
  const std::string text = dumpToString(b);
  EXPECT_EQ(text.substr(0, text.find('\n')), "■　○　　　　■");
  EXPECT_NE(text.find("■○□△◇●■\n■■■■■■■■\n"), std::string::npos);
}
