#include "board/groups.h"

#include <bit>

int countGroup(const Board& board, int x, int y, CellCode color, VisitedMap& visited) {
  const int index = x * BoardRows + y;
  if (visited[index]) return 0;
  visited[index] = 1;
  if (y >= 13) return 0;
  if (board.cells[index] != color) return 0;
  return 1 + countGroup(board, x, y - 1, color, visited) + countGroup(board, x, y + 1, color, visited) +
         countGroup(board, x - 1, y, color, visited) + countGroup(board, x + 1, y, color, visited);
}

int countGroupFresh(const Board& board, int x, int y, CellCode color) {
  VisitedMap visited{};
  return countGroup(board, x, y, color, visited);
}

namespace {

// One visited map per colour, shared by every start cell of a scan: countGroup marks the cells of
// other colours it looks at, so a map shared between colours would hide their groups, while a
// cell marked in its own colour's map belongs to a group already counted whole. A group is
// thus counted once, not once per cell, and with the same size.
struct ColourMaps {
  std::array<VisitedMap, 4> maps{};
  VisitedMap& of(CellCode color) { return maps[color - Red]; }
  bool counted(int x, int y, CellCode color) { return of(color)[x * BoardRows + y] != 0; }
};

}  // namespace

bool hasFiringGroup(const Board& board) {
  ColourMaps visited;
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 13; ++y) {
      const CellCode c = board.at(x, y);
      if (c == Empty) break;  // the board is settled: nothing lies above an empty cell
      if (!isColor(c)) continue;
      if (countGroup(board, x, y, c, visited.of(c)) >= 4) return true;
    }
  }
  return false;
}

GroupSizeCounts countGroupsBySize(const Board& board) {
  GroupSizeCounts counts{};
  ColourMaps visited;
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 12; ++y) {
      const CellCode c = board.at(x, y);
      if (!isColor(c)) continue;
      const int size = countGroup(board, x, y, c, visited.of(c));
      if (size > 0) counts[size] += 1;
    }
  }
  return counts;
}

int eraseGroup(Board& board, int x, int y, CellCode color) {
  CellCode& cell = board.at(x, y);
  if (cell == Garbage) {
    cell = Empty;
    return 0;
  }
  if (cell != color) return 0;
  if (y >= 13) return 0;
  cell = Empty;
  return 1 + eraseGroup(board, x, y - 1, color) + eraseGroup(board, x, y + 1, color) +
         eraseGroup(board, x - 1, y, color) + eraseGroup(board, x + 1, y, color);
}

void eraseGroups(Board& board, ChainStep& step) {
  step.erased = 0;
  step.colorCount = 0;
  step.groupSizes.clear();
  unsigned colorMask = 0;
  // Erasing a group changes no other group of any colour (two groups of one colour never
  // touch), so a group found too small stays too small for the rest of the pass.
  ColourMaps visited;
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 13; ++y) {
      const CellCode c = board.at(x, y);
      if (!isColor(c) || visited.counted(x, y, c)) continue;
      if (countGroup(board, x, y, c, visited.of(c)) < 4) continue;
      const int erased = eraseGroup(board, x, y, c);
      step.erased += erased;
      step.groupSizes.push_back(erased);
      colorMask |= 1u << (c - 1);
    }
  }
  step.colorCount = std::popcount(colorMask & 0xFu);
}
