// The simple AI as written: every board of the depth-first search judged with the game's own
// rule functions, a fresh group count for every blob of the residue.
#include <array>
#include <cstdlib>

#include "board/chain.h"
#include "sys/console.h"
#include "board/dump.h"
#include "board/groups.h"
#include "reference_ais.h"

namespace reference {
namespace {
using Record = SimpleSearchRecord;

// Counts up to the first empty cell, so blobs floating above a gap are ignored.
int columnHeight(const Board& b, int x) {
  int h = 0;
  while (h < 14 && b.at(x, h + 1) != Empty) ++h;
  return h;
}

// Adds the best single-blob chain to a score for the column shape. Trial blobs are placed in b and
// taken out again, since search continues from the same board.
int evaluate(Board& b) {
  std::array<int, 7> h{};
  for (int x = 1; x <= 6; ++x) h[x] = columnHeight(b, x);
  int p = 0;
  for (int x = 1; x <= 6; ++x) {
    if (h[x] > 11) continue;
    const int y = h[x] + 1;
    for (CellCode c = 1; c <= 4; ++c) {
      b.at(x, y) = c;
      VisitedMap visited{};
      if (countGroup(b, x, y, c, visited) >= 4) {
        Board t = b;
        ChainResult chain;
        resolveChain(t, chain);
        int v = 100 * chain.chainCount;
        // Later steps weigh more: two steps erasing 4 and 5 blobs give 200 + 1 * 4 + 2 * 5 = 214.
        for (int k = 1; k <= chain.chainCount; ++k) v += k * chain.steps[k - 1].erased;
        for (int tx = 1; tx <= 6; ++tx) {
          const int th = columnHeight(t, tx);
          for (int ty = 1; ty <= th; ++ty) {
            const CellCode cell = t.at(tx, ty);
            if (cell != Empty && cell != Garbage && ty <= 12) {
              // A new map for each blob makes every member of a group add the whole group's size,
              // so three joined blobs add 9.
              VisitedMap fresh{};
              v += countGroup(t, tx, ty, cell, fresh);
            }
          }
        }
        if (v > p) p = v;
      }
      b.at(x, y) = Empty;
    }
  }
  const int a = (h[1] + h[2] + h[3] + h[4] + h[5] + h[6]) / 6;
  // The ideal is a valley, with the outer columns one above the average and the middle two one
  // below. Six columns of height 4 are off by 4 in total and score 300; being off by 10 or more
  // scores 0.
  double s = 500.0 - 50.0 * (std::abs(h[1] - (a + 1)) + std::abs(h[2] - a) + std::abs(h[3] - (a - 1)) +
                             std::abs(h[4] - (a - 1)) + std::abs(h[5] - a) + std::abs(h[6] - (a + 1)));
  if (s < 0) s = 0;
  return static_cast<int>(s) + p;
}

void search(const Board& board, const NextSequence& next, int d, int m, Record& record) {
  const CellCode axis = axisColorOf(next, d);
  const CellCode child = childColorOf(next, d);
  const int entries = axis == child ? 11 : 22;
  for (int i = 0; i < entries; ++i) {
    Board copy = board;
    if (!trialPlacement(copy, PlacementTable[i], axis, child)) continue;
    if (d == 0) record.currentFirstMove = PlacementTable[i];
    const Board snapshot = copy;
    ChainResult chain;
    resolveChain(copy, chain);
    // Tested after the chain, so a placement that fills this cell is still judged if the chain
    // clears it again.
    if (copy.at(3, 12) != Empty) continue;
    const int v = evaluate(copy);
    if (v > record.bestValue) {
      record.bestValue = v;
      record.bestFirstMove = record.currentFirstMove;
      record.bestBoard = snapshot;
    }
    if (d < m) search(copy, next, d + 1, m, record);
  }
}
}  // namespace

SimpleSearchRecord simpleSearch(const Board& board, const NextSequence& next, int maxDepth) {
  Record record;
  search(board, next, 0, maxDepth, record);
  return record;
}

int evaluateSimple(const Board& board) {
  Board copy = board;
  return evaluate(copy);
}

Move AiSimple(Board board, NextSequence next, int /*runNumber*/, Console& console) {
  Record record;
  search(board, next, 0, 2, record);
  // evaluate returns 0 or more, so -1 cannot come from a judged board.
  if (record.bestValue == -1) {
    console.print("発火不可\n");
  } else {
    dumpBoard(record.bestBoard, console);
    console.print("%d\n", record.bestValue);
  }
  return record.bestFirstMove;
}
}  // namespace reference
