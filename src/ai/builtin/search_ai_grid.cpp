/*
 * Turns the game's board and sequence into the search's compact forms, and measures and prints the
 * resulting grid.
 */
#include "ai/builtin/search_ai.h"


#include "sys/console.h"

SearchGrid searchGridFromBoard(const Board& board) {
  SearchGrid grid;
  for (int y = 0; y < SearchGridRows; ++y) {
    for (int x = 0; x < SearchGridColumns; ++x) {
      // The border is tested first, so the board is read only in columns 1..6 and rows 1..13.
      const bool border = x == 0 || x == SearchGridColumns - 1 || y == 0 || y == SearchGridRows - 1;
      grid.at(x, y) = static_cast<std::int8_t>(border ? Wall : board.at(x, y));
    }
  }
  return grid;
}

SearchPairs searchPairsFromSequence(const NextSequence& next) {
  SearchPairs pairs;
  for (int i = 0; i < 3; ++i) pairs[i] = {axisColorOf(next, i), childColorOf(next, i)};
  return pairs;
}

int searchColumnHeight(const SearchGrid& grid, int x) {
  // Starting below the ceiling keeps its walls out of the height. Gaps count: blobs in rows 1 and
  // 3 alone give 3.
  for (int y = 13; y >= 1; --y) {
    if (grid.at(x, y) != Empty) return y;
  }
  return 0;
}

void SearchPrint(const SearchGrid& grid, int runNumber, Console& console) {
  console.print("print : %d\n", runNumber);
  for (int y = 13; y >= 1; --y) {
    console.print("%d%d%d%d%d%d\n", grid.at(1, y), grid.at(2, y), grid.at(3, y), grid.at(4, y), grid.at(5, y),
                  grid.at(6, y));
  }
}
