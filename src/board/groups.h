#pragma once
// Groups of one colour joined orthogonally, the fire test and one vanish pass.
// Rows 13 and above never belong to a group; garbage vanishes beside a vanishing group.
#include <array>
#include <cstdint>
#include <vector>

#include "board/board.h"

using VisitedMap = std::array<std::uint8_t, BoardColumns * BoardRows>;

struct ChainStep {
  std::int32_t erased = 0;               // colour blobs erased (garbage not counted)
  std::int32_t colorCount = 0;           // distinct colours among the erased groups
  std::vector<std::int32_t> groupSizes;  // in the order the groups were found
};

// Size of the group of `color` reachable from (x, y) in rows 1..12, skipping visited cells.
int countGroup(const Board& board, int x, int y, CellCode color, VisitedMap& visited);

// Size of the group of `color` from (x, y) with a fresh visited map.
int countGroupFresh(const Board& board, int x, int y, CellCode color);

bool hasFiringGroup(const Board& board);

// The number of groups of each size in rows 1..12, indexed by size (a group holds at most the
// 72 cells of the visible well). Garbage forms no group.
using GroupSizeCounts = std::array<int, 6 * 12 + 1>;
GroupSizeCounts countGroupsBySize(const Board& board);

// Erases the group of `color` holding (x, y) and the garbage touching it; returns the
// number of colour blobs erased.
int eraseGroup(Board& board, int x, int y, CellCode color);

// One vanish pass: erases every group of four or more and reports it in `step`.
void eraseGroups(Board& board, ChainStep& step);
