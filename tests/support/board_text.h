#pragma once
// Boards written as text in tests: the last line is row 1, one character per column 1..6:
// '.' empty, R B Y G colours, '*' garbage.
#include <initializer_list>
#include <string>

#include "board/board.h"

inline Board boardFromRows(std::initializer_list<const char*> rows) {
  Board b;
  initBoard(b);
  int y = static_cast<int>(rows.size());
  for (const char* row : rows) {
    for (int x = 1; x <= 6; ++x) {
      switch (row[x - 1]) {
        case 'R': b.at(x, y) = Red; break;
        case 'B': b.at(x, y) = Blue; break;
        case 'Y': b.at(x, y) = Yellow; break;
        case 'G': b.at(x, y) = Green; break;
        case '*': b.at(x, y) = Garbage; break;
        default: break;
      }
    }
    --y;
  }
  return b;
}

inline int blobCount(const Board& b) {
  int n = 0;
  for (int x = 1; x <= 6; ++x)
    for (int y = 1; y <= 15; ++y) n += b.at(x, y) != Empty;
  return n;
}
