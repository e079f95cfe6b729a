#pragma once
// "AItest": an exhaustive depth-first search over the current pair and the two after it on
// a compact grid of its own, with its own chain simulator. Each reached position is valued
// by its chain score, the best chain one more blob could set off, and the flatness of the
// surface; the first placement of the path to the best value anywhere in the tree wins.
//
// The simulator scores like the game's rule but deliberately differs from it: a same-colour
// blob in row 13 touching a vanishing group vanishes with it (not scored), and the board's
// row 14 is not part of the grid at all (a ceiling of walls stands there).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "game/sequence.h"
#include "sys/console.h"

inline constexpr int SearchGridColumns = 8;
inline constexpr int SearchGridRows = 15;

// Row-major cells: (x, y) is element y * 8 + x. Row 0 and columns 0, 7 are walls, rows 1..13
// of columns 1..6 come from the board, row 14 is a ceiling of walls.
struct SearchGrid {
  std::array<std::int8_t, SearchGridColumns * SearchGridRows> cells{};

  std::int8_t& at(int x, int y) { return cells[y * SearchGridColumns + x]; }
  std::int8_t at(int x, int y) const { return cells[y * SearchGridColumns + x]; }
  bool operator==(const SearchGrid&) const = default;
};

struct SearchPair {
  CellCode axis = Empty;
  CellCode child = Empty;
};

// Pairs 0, 1 and 2 of the sequence: the only ones the search looks at.
using SearchPairs = std::array<SearchPair, 3>;

// Where a pair comes to rest: each blob lands `offset` rows above its column's height.
struct SearchDrop {
  int axisColumn;
  int axisOffset;
  int childColumn;
  int childOffset;
  Move move;
};

// Up (c = 1..6), Right (1..5), Down (1..6), Left (2..6). The first 11 cover every distinct
// placement of a pair of two equal colours; the last 11 are the same with colours swapped.
extern const std::array<SearchDrop, 22> SearchDrops;

struct SearchCandidate {
  int value;
  int x;
  int r;
};

SearchGrid searchGridFromBoard(const Board& board);
SearchPairs searchPairsFromSequence(const NextSequence& next);

// Row of the highest occupied cell of column x among rows 13..1, or 0.
int searchColumnHeight(const SearchGrid& grid, int x);

// Resolves every chain of `grid` in place and returns the chain score. Groups count in rows
// 1..12; a vanishing group takes the same-colour blobs of row 13 it touches along, unscored.
int SearchSimulate(SearchGrid& grid);

// Resolves the chains of `grid` in place and values the position; empty for a lost position
// (anything in row 13, or in rows 11..12 of columns 2..5). Every value, -1 included, is a
// position that stays in the search.
std::optional<int> SearchEvaluate(SearchGrid& grid);

// Places pair `depth` every distinct way on copies of `grid`, appends each non-lost
// position with the first placement of its path, and goes deeper while depth < maxDepth.
// AiSearch runs the same search but keeps only the five best candidates.
void SearchNode(const SearchGrid& grid, const SearchPairs& pairs, int depth, int maxDepth, Move firstMove,
                std::vector<SearchCandidate>& candidates);

// "print : N" with N the run's number for the player that asks, then rows 13..1 as digit lines.
void SearchPrint(const SearchGrid& grid, int runNumber, Console& console);
