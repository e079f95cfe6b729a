/*
 * Plays placements and chains on a well packed as bit planes, one per colour plus one for garbage,
 * where cell (x, y) is bit x * 16 + y. A board is unpacked into planes, a pair is placed and
 * settled, and the chain then alternates between erasing groups and settling. Settling reports the
 * cells that changed, and these seed the next group search, so untouched parts of the well are not
 * flooded again. The planes must stay disjoint and fall together.
 */
#include "ai/bit_well.h"

#include <algorithm>

#include "board/chain.h"

namespace bitwell {
namespace {
// Bits 1..topRow of a column.
constexpr unsigned columnRows(int topRow) { return (1u << (topRow + 1)) - 2u; }

// Null means the code has no plane: callers then store nothing, so such a cell reads back as
// Empty.
WellBits* planeOf(Well& well, CellCode code) {
  if (isColor(code)) return &well.color[code - 1];
  if (code == Garbage) return &well.garbage;
  return nullptr;
}

// Drops the rows in `holes` out of the low bits of a column, the rows above sliding down.
unsigned squeeze(unsigned segment, unsigned holes) {
  // Rows 1, 3 and 4 with a hole at 2: 11010 keeps its low bits 00010, takes 01100 from the shifted
  // copy, and becomes 01110, rows 1 to 3.
  while (holes != 0) {
    const int row = std::bit_width(holes) - 1;  // the highest hole first, so lower ones stay put
    holes &= ~(1u << row);
    const unsigned below = (1u << row) - 1u;
    segment = (segment & below) | ((segment >> 1) & ~below);
  }
  return segment;
}

void squeezePlane(WellBits& plane, int x, unsigned holes, unsigned rows) {
  const unsigned segment = columnOf(plane, x);
  if ((segment & rows) == 0) return;
  // Bits above the settled rows are put back unshifted, so cells over topRow neither fall nor
  // vanish.
  const unsigned squeezed = (squeeze(segment & rows, holes) & rows) | (segment & ~rows);
  plane = (plane & ~(WellBits{0xFFFF} << (x * 16))) | (WellBits{squeezed} << (x * 16));
}

constexpr std::array<WellBits, 16> makeRowMasks() {
  std::array<WellBits, 16> rows{};
  for (int y = 1; y <= 15; ++y) rows[y] = rowsMask(y, y);
  return rows;
}
constexpr std::array<WellBits, 16> RowMasks = makeRowMasks();
constexpr WellBits Row13 = rowsMask(13, 13);
constexpr WellBits SearchRows = rowsMask(1, 13);

// The position of a group's first cell in the search simulator's row-by-row scan.
int scanKey(WellBits group) {
  for (int y = 1; y <= 12; ++y) {
    const WellBits row = group & RowMasks[y];
    if (row != 0) {
      const auto low = static_cast<std::uint64_t>(row);
      const int bit =
          low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(row >> 64));
      // The row weighs more than the column: column 3 of row 2 gives 2 * 8 + 3 = 19, before column
      // 1 of row 3 with 25.
      return y * 8 + bit / 16;
    }
  }
  return 0;
}

// Six columns of twelve rows hold 72 cells, so at most 18 groups of four fit. Entries from count
// onwards may be left over from an earlier search.
struct Groups {
  std::array<WellBits, 18> group{};
  std::array<int, 18> size{};
  int count = 0;
};

// The groups of four or more of one colour that hold a seed cell, in no particular order.
void findGroups(WellBits colorCells, WellBits seeds, Groups& found) {
  const WellBits region = colorCells & GroupRows;
  WellBits open = seeds & region;
  found.count = 0;
  while (open != 0) {
    const WellBits group = flood(lowestBit(open), region);
    // Removing the whole group, not just the seed, keeps a group with several seeds from being
    // counted twice.
    open &= ~group;
    const int n = popcount(group);
    if (n >= 4) {
      found.group[found.count] = group;
      found.size[found.count] = n;
      ++found.count;
    }
  }
}
}  // namespace

Well wellFromBoard(const Board& board, int topRow) {
  Well well;
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= topRow; ++y) {
      if (WellBits* plane = planeOf(well, board.at(x, y))) *plane |= cellBit(x, y);
    }
  }
  return well;
}

CellCode cellAt(const Well& well, int x, int y) {
  const WellBits bit = cellBit(x, y);
  for (int k = 0; k < 4; ++k) {
    if (well.color[k] & bit) return k + 1;
  }
  return (well.garbage & bit) ? Garbage : Empty;
}

void writeToBoard(const Well& well, Board& board, int topRow) {
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= topRow; ++y) board.at(x, y) = cellAt(well, x, y);
  }
}

// Clears the cell in every plane first, so it never holds two codes; Empty therefore just erases.
void setCell(Well& well, int x, int y, CellCode code) {
  const WellBits bit = cellBit(x, y);
  for (WellBits& plane : well.color) plane &= ~bit;
  well.garbage &= ~bit;
  if (WellBits* plane = planeOf(well, code)) *plane |= bit;
}

// Packs each column down to row 1 and returns the cells from its lowest hole up to its new top,
// the ones whose content may have changed.
WellBits settle(Well& well, int topRow) {
  const unsigned rows = columnRows(topRow);
  const WellBits occupied = well.occupied();
  WellBits moved = 0;
  for (int x = 1; x <= 6; ++x) {
    const unsigned column = columnOf(occupied, x) & rows;
    const unsigned packed = ((1u << std::popcount(column)) - 1u) << 1;
    // An empty column also leaves here, which keeps the shift by bit_width - 1 below from going
    // negative.
    if (column == packed) continue;
    // Occupied rows 1, 3 and 4 give a hole at row 2, and rows 2 and 3 are reported as moved. All
    // planes get the same holes, so colours and garbage keep their order.
    const unsigned holes = ~column & ((1u << (std::bit_width(column) - 1)) - 1u) & rows;
    for (WellBits& plane : well.color) squeezePlane(plane, x, holes, rows);
    squeezePlane(well.garbage, x, holes, rows);
    const unsigned fromLowestHole = packed & ~((1u << std::countr_zero(holes)) - 1u);
    moved |= WellBits{fromLowestHole} << (x * 16);
  }
  return moved;
}

bool firesFrom(const Well& well, WellBits seeds) {
  for (const WellBits colorCells : well.color) {
    const WellBits region = colorCells & GroupRows;
    WellBits open = seeds & region;
    while (open != 0) {
      const WellBits group = flood(lowestBit(open), region);
      if (popcount(group) >= 4) return true;
      open &= ~group;
    }
  }
  return false;
}

// Seeds must touch every group that can fire at the first step; a group without a seed is missed.
// If nothing fires, the well is left as it was, floating blobs included.
ChainSummary playChain(Well& well, WellBits seeds, Rules rules) {
  ChainSummary summary;
  const int topRow = rules == Rules::Game ? 14 : 13;
  Groups found;
  for (int step = 0; step < 20; ++step) {
    int erased = 0;
    int groupBonusSum = 0;
    int colors = 0;
    WellBits cleared = 0;
    for (int k = 0; k < 4; ++k) {
      findGroups(well.color[k], seeds, found);
      if (found.count == 0) continue;
      ++colors;
      if (rules == Rules::Search && (well.color[k] & Row13) != 0) {
        // A same-colour blob in row 13 vanishes with a group it touches, and can join two groups:
        // the one met first in the row-by-row scan counts, the other goes uncounted with it.
        std::array<int, 18> order{};
        for (int i = 0; i < found.count; ++i) order[i] = i;
        std::sort(order.begin(), order.begin() + found.count,
                  [&](int l, int r) { return scanKey(found.group[l]) < scanKey(found.group[r]); });
        for (int i = 0; i < found.count; ++i) {
          const int g = order[i];
          // An earlier flood through row 13 has already taken this group. Floods remove connected
          // blobs whole, so a group is either intact or gone.
          if ((found.group[g] & well.color[k]) == 0) continue;
          const WellBits vanishing = flood(found.group[g], well.color[k] & SearchRows);
          well.color[k] &= ~vanishing;
          cleared |= vanishing;
          // The size covers only the rows where groups count, so blobs taken from row 13 vanish
          // without scoring.
          erased += found.size[g];
          groupBonusSum += groupBonus(found.size[g]);
        }
        continue;
      }
      for (int g = 0; g < found.count; ++g) {
        well.color[k] &= ~found.group[g];
        cleared |= found.group[g];
        erased += found.size[g];
        groupBonusSum += groupBonus(found.size[g]);
      }
    }
    if (erased == 0) break;
    // Garbage goes after all colours have been cleared, and is not added to the erased count.
    well.garbage &= ~neighbours(cleared);
    int bonus = chainBonus(step) + groupBonusSum + colorBonus(colors);
    // With all bonuses at 0, four blobs still score 1 * 4 * 10 = 40.
    if (bonus == 0) bonus = 1;
    summary.score += bonus * erased * 10;
    summary.erased[step] = erased;
    summary.chainCount = step + 1;
    // A new group must contain a cell that moved, so the moved cells are enough as seeds for the
    // next step.
    seeds = settle(well, topRow);
  }
  return summary;
}

// Returns false before changing anything if a starting cell is taken or the child is outside
// columns 1 to 6.
bool placePair(Well& well, Move move, CellCode axis, CellCode child, WellBits& touched) {
  const int childX = move.x + childDx[move.r];
  const int childY = 13 + childDy[move.r];
  const WellBits occupied = well.occupied();
  if (occupied & cellBit(move.x, 13)) return false;
  if (childX < 1 || childX > 6 || (occupied & cellBit(childX, childY))) return false;
  setCell(well, move.x, 13, axis);
  setCell(well, childX, childY, child);
  // The starting cells are added because settle does not report a blob that stayed where it was
  // put. Seeds that are empty by now do no harm, as the search masks them with the colour planes.
  touched = settle(well, 14) | cellBit(move.x, 13) | cellBit(childX, childY);
  // On a column filled to row 12 the child stays in row 14 and is lost; on a lower column it has
  // already fallen and this clears nothing.
  if (move.r == Up) setCell(well, move.x, 14, Empty);
  return true;
}

int sumOfSquaredGroups(const Well& well) {
  int sum = 0;
  for (const WellBits colorCells : well.color) {
    WellBits open = colorCells & GroupRows;
    // A lone blob counts 1 * 1, so all of them are added at once without a flood each. Groups of
    // 3, 1 and 1 give 2 + 9 = 11.
    const WellBits alone = open & ~neighbours(open);
    sum += popcount(alone);
    open &= ~alone;
    while (open != 0) {
      const WellBits group = flood(lowestBit(open), open);
      const int n = popcount(group);
      sum += n * n;
      open &= ~group;
    }
  }
  return sum;
}
}  // namespace bitwell
