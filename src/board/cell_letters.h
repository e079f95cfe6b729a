#pragma once
// The one-letter names of cell codes that position files and the external AI protocol write:
// '.' empty, 'R' red, 'B' blue, 'Y' yellow, 'G' green, '*' garbage, '?' for anything else.
#include "board/board.h"

constexpr char cellLetter(CellCode code) {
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
