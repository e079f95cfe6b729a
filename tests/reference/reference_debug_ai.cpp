// The debug probe as written: one trial blob per column and colour, a board dump and a figure
// of merit for every trial that fires.
#include <array>

#include "board/chain.h"
#include "sys/console.h"
#include "board/dump.h"
#include "board/groups.h"
#include "reference_ais.h"

namespace reference {
Move AiDebug(Board board, NextSequence /*next*/, int /*runNumber*/, Console& console) {
  std::array<int, 7> s{};
  for (int x = 1; x <= 6; ++x) {
    while (s[x] < 14 && board.at(x, s[x] + 1) != Empty) ++s[x];
  }
  for (int x = 1; x <= 6; ++x) {
    const int y = s[x] + 1;
    if (y > 12) continue;
    for (CellCode k = 1; k <= 4; ++k) {
      board.at(x, y) = k;
      VisitedMap visited{};
      if (countGroup(board, x, y, k, visited) >= 4) {
        dumpBoard(board, console);
        Board copy = board;
        ChainResult result;
        resolveChain(copy, result);
        int t = 100 * result.chainCount;
        for (int i = 1; i <= result.chainCount; ++i) t += i * result.steps[i - 1].erased;
        for (int cx = 1; cx <= 6; ++cx) {
          for (int cy = 1; cy <= 12; ++cy) {
            const CellCode c = copy.at(cx, cy);
            if (c == Empty || c == Garbage || c == Wall) continue;
            VisitedMap fresh{};
            t += countGroup(copy, cx, cy, c, fresh);
          }
        }
        console.print("%d\n", t);
      }
      board.at(x, y) = Empty;
    }
  }
  console.print("発火不可\n");
  return NoMove;
}
}  // namespace reference
