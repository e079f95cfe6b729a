#include <array>

#include "ai/builtin/ais.h"
#include "board/chain.h"
#include "sys/console.h"
#include "board/dump.h"
#include "board/groups.h"

namespace {
// Occupied cells from row 1 up to the first empty one, at most 14.
int stackHeight(const Board& board, int x) {
  int height = 0;
  while (height < 14 && board.at(x, height + 1) != Empty) ++height;
  return height;
}

// 100 per chain step, plus each step's erased blobs weighted by its 1-based position, plus
// n x n for every group of n colour blobs left in the visible well.
int figureOfMerit(Board copy) {
  ChainResult result;
  resolveChain(copy, result);
  int t = 100 * result.chainCount;
  for (std::size_t i = 0; i < result.steps.size(); ++i) t += static_cast<int>(i + 1) * result.steps[i].erased;
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 12; ++y) {
      const CellCode c = copy.at(x, y);
      if (c == Empty || c == Garbage || c == Wall) continue;
      t += countGroupFresh(copy, x, y, c);
    }
  }
  return t;
}
}  // namespace

// A probe, not a player: drops a single blob of each colour on each column and reports the
// boards on which it fires. It never proposes a move.
Move AiDebug(Board board, NextSequence /*next*/, int /*runNumber*/, Console& console) {
  const Move best = NoMove;
  std::array<int, 7> height{};
  for (int x = 1; x <= 6; ++x) height[x] = stackHeight(board, x);

  for (int x = 1; x <= 6; ++x) {
    const int y = height[x] + 1;
    if (y > 12) continue;
    for (CellCode k = Red; k <= Green; ++k) {
      board.at(x, y) = k;
      if (countGroupFresh(board, x, y, k) >= 4) {
        dumpBoard(board, console);
        console.print("%d\n", figureOfMerit(board));
      }
      board.at(x, y) = Empty;
    }
  }
  console.print("発火不可\n");
  return best;
}
