#pragma once
// Console capture, sequences and grid builders for the search and simple AI tests.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "ai/builtin/search_ai.h"
#include "sys/console.h"
#include "game/sequence.h"
#include "support/board_text.h"
#include "support/console_capture.h"

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Pairs 0, 1, 2 as given, the rest repeat the last one.
inline NextSequence sequenceOf(std::initializer_list<std::pair<CellCode, CellCode>> pairs) {
  NextSequence s{};
  int k = 0;
  std::pair<CellCode, CellCode> last{Red, Blue};
  for (const auto& p : pairs) {
    s[2 * k] = p.first;
    s[2 * k + 1] = p.second;
    last = p;
    ++k;
  }
  for (; k < SequencePairs; ++k) {
    s[2 * k] = last.first;
    s[2 * k + 1] = last.second;
  }
  return s;
}

// Columns 1..6 filled with garbage from row 1 to the given heights.
inline Board garbageColumns(std::initializer_list<int> heights) {
  Board b;
  initBoard(b);
  int x = 1;
  for (int h : heights) {
    for (int y = 1; y <= h; ++y) b.at(x, y) = Garbage;
    ++x;
  }
  return b;
}
