#pragma once
// Position files: a board and the coming pairs written as text, so that a position can be
// noted down, shared and handed to the AIs without the window.
//
//   # comment lines and blank lines are ignored
//   ......          board lines, 1 to 14, exactly 6 characters from . R B Y G *;
//   ..RB..          the last board line is row 1, the upper rows missing are empty
//   next:           exactly this
//   RB YY GR        pairs (axis colour, child colour) from R B Y G, 1 to 128 of them over
//   BG              one or more lines; fewer than 128 repeat cyclically. Pair 0 is current.
#include <string>
#include <string_view>

#include "board/board.h"
#include "game/sequence.h"

struct Position {
  Board board;              // walls included, blobs exactly as written (no gravity)
  NextSequence sequence{};  // all 128 pairs, the given ones repeated cyclically
  int givenPairs = 0;       // how many pairs the file listed, 1..128
};

inline constexpr int MaxBoardLines = 14;

// Parses the text of a position file. On failure returns false and sets `error` to a
// message naming the line and what was expected there; `out` is then left as it was.
bool parsePosition(std::string_view text, Position& out, std::string& error);

// The position-file letter of a cell code: '.', 'R', 'B', 'Y', 'G' or '*'; '?' otherwise.
char positionLetter(CellCode code);

// Rows 14 down to 1 as 14 lines of 6 letters, each ended by '\n'.
std::string formatBoard(const Board& board);

// A complete position file for `p` (its board lines, "next:" and its given pairs) that
// parsePosition reads back to the same position.
std::string formatPosition(const Position& p);
