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

// Where a position text goes wrong and what was expected there, in the tool's English and
// in the window's Japanese. Lines and columns count from 1; columns count characters.
struct PositionError {
  int line = 0;
  int column = 0;
  std::string english;   // "line 2: column 3: expected one of . R B Y G *, found 'X'"
  std::string japanese;  // the same without the place, which the window prints itself
};

// Parses the text of a position file. On failure returns false and fills `error`; `out` is
// then left as it was.
bool parsePosition(std::string_view text, Position& out, PositionError& error);

// The same with only the English message, as the command-line tool prints it.
bool parsePosition(std::string_view text, Position& out, std::string& error);

// The position-file letter of a cell code: '.', 'R', 'B', 'Y', 'G' or '*'; '?' otherwise.
char positionLetter(CellCode code);

// Rows 14 down to 1 as 14 lines of 6 letters, each ended by '\n'.
std::string formatBoard(const Board& board);

// A complete position file for `p` (its board lines, "next:" and its given pairs) that
// parsePosition reads back to the same position.
std::string formatPosition(const Position& p);
