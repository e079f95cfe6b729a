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

bool hasFiringGroup(const Board& board) {
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 13; ++y) {
      const CellCode c = board.at(x, y);
      if (c == Empty) break;  // the board is settled: nothing lies above an empty cell
      if (c == Garbage) continue;
      if (countGroupFresh(board, x, y, c) >= 4) return true;
    }
  }
  return false;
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
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 13; ++y) {
      const CellCode c = board.at(x, y);
      if (c == Empty || c == Garbage) continue;
      if (countGroupFresh(board, x, y, c) < 4) continue;
      const int erased = eraseGroup(board, x, y, c);
      step.erased += erased;
      step.groupSizes.push_back(erased);
      colorMask |= 1u << (c - 1);
    }
  }
  step.colorCount = std::popcount(colorMask & 0xFu);
}
