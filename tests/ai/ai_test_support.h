#pragma once
// Shared by the AI tests: capturing the console, board pictures and sequences.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/board.h"
#include "sys/console.h"
#include "board/dump.h"
#include "game/sequence.h"
#include "support/console_capture.h"

// The console picture of `board`, as dumpBoard prints it.
inline std::string dumpText(const Board& board) {
  ConsoleCapture capture;
  dumpBoard(board, capture.console());
  return capture.text();
}

// 128 copies of the pair (axis, child).
inline NextSequence uniformSequence(CellCode axis, CellCode child) {
  NextSequence s;
  for (int k = 0; k < SequencePairs; ++k) {
    s[2 * k] = axis;
    s[2 * k + 1] = child;
  }
  return s;
}

inline void setPair(NextSequence& s, int pair, CellCode axis, CellCode child) {
  s[2 * pair] = axis;
  s[2 * pair + 1] = child;
}

