#pragma once
// The well: an 8 x 16 grid of cell codes, stored column by column, with a wall border
// (columns 0 and 7, row 0). Rows 1..12 are visible, row 13 is hidden, row 14 is where an
// upper blob can rest above a full column, row 15 is never written.
#include <array>
#include <cstdint>

using CellCode = std::int32_t;

inline constexpr CellCode Empty = 0;
inline constexpr CellCode Red = 1;
inline constexpr CellCode Blue = 2;
inline constexpr CellCode Yellow = 3;
inline constexpr CellCode Green = 4;
inline constexpr CellCode Garbage = 6;
inline constexpr CellCode Wall = 7;

inline constexpr int BoardColumns = 8;
inline constexpr int BoardRows = 16;

inline constexpr bool isColor(CellCode c) { return c >= Red && c <= Green; }

struct Board {
  std::array<CellCode, BoardColumns * BoardRows> cells{};

  CellCode& at(int x, int y) { return cells[x * BoardRows + y]; }
  CellCode at(int x, int y) const { return cells[x * BoardRows + y]; }
  bool operator==(const Board&) const = default;
};

// Where the child blob sits relative to the axis blob.
using Rotation = std::int32_t;
inline constexpr Rotation Up = 0;
inline constexpr Rotation Right = 1;
inline constexpr Rotation Down = 2;
inline constexpr Rotation Left = 3;

inline constexpr std::array<int, 4> childDx{0, 1, 0, -1};
inline constexpr std::array<int, 4> childDy{1, 0, -1, 0};

inline constexpr Rotation rotateLeft(Rotation r) { return (r + 3) % 4; }
inline constexpr Rotation rotateRight(Rotation r) { return (r + 1) % 4; }

// A placement: the axis column 1..6 and a rotation. (-1, -1) means no move.
struct Move {
  std::int32_t x = -1;
  std::int32_t r = -1;
  bool operator==(const Move&) const = default;
};

inline constexpr Move NoMove{-1, -1};

// The 22 placements that keep both blobs inside columns 1..6, in the order the AIs walk
// them; entries 0..10 cover every distinct placement of a pair of two equal colours.
// clang-format off
inline constexpr std::array<Move, 22> PlacementTable{{
    {1, Down}, {2, Down}, {3, Down}, {4, Down}, {5, Down}, {6, Down},
    {1, Right}, {2, Right}, {3, Right}, {4, Right}, {5, Right},
    {1, Up}, {2, Up}, {3, Up}, {4, Up}, {5, Up}, {6, Up},
    {2, Left}, {3, Left}, {4, Left}, {5, Left}, {6, Left},
}};
// clang-format on

// True for the 22 placements of the table: column and rotation in range, child inside the well.
inline constexpr bool isValidPlacement(Move m) {
  if (m.x < 1 || m.x > 6 || m.r < 0 || m.r > 3) return false;
  const int childColumn = m.x + childDx[m.r];
  return childColumn >= 1 && childColumn <= 6;
}

// Index of `m` in PlacementTable, or -1 when it is not one of the 22 placements.
inline constexpr int placementIndex(Move m) {
  for (int i = 0; i < static_cast<int>(PlacementTable.size()); ++i) {
    if (PlacementTable[i] == m) return i;
  }
  return -1;
}

void initBoard(Board& board);

// A board as initBoard leaves it: walls round an empty well.
Board emptyBoard();

// True when the pair's two start cells, the axis at (x, 13) and the child beside or above or
// below it, are empty (a wall is not): the test a trial placement makes before it places.
bool startCellsFree(const Board& board, Move move);

// Places a pair on `board` with its axis in row 13, lets it fall and drops a child left in
// row 14 by an Up placement. Returns false, leaving the board unchanged, when the axis or
// the child start cell is not empty.
bool trialPlacement(Board& board, Move move, CellCode axisColor, CellCode childColor);
