/*
 * Builds each row as one string of full-width glyphs, so a row reaches the console in a single
 * print.
 */
#include "board/dump.h"

#include <string>

#include "sys/console.h"

namespace {
const char* glyph(CellCode code) {
  switch (code) {
    case Empty: return "　";
    case Red: return "○";
    case Blue: return "□";
    case Yellow: return "△";
    case Green: return "◇";
    case Garbage: return "●";
    default: return "";  // an unknown code writes nothing, so its line comes out shorter
  }
}
}  // namespace

void dumpBoard(const Board& board, Console& console) {
  for (int y = 13; y >= 1; --y) {
    std::string line = "■";
    for (int x = 1; x <= 6; ++x) line += glyph(board.at(x, y));
    line += "■";
    console.print("%s\n", line.c_str());
  }
  // Eight blocks wide: six columns plus a wall on each side.
  console.print("■■■■■■■■\n");
}
