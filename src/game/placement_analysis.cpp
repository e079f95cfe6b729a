/*
 * Plays every placement of one pair on a board and ranks the results. A single GameState is reset
 * for each placement, asked for its preview, then dropped and stepped to the settle. The preview
 * has to be read before the drop, because the settle recomputes it for the next pair. Ranking
 * returns indices and leaves the outcomes in table order.
 */
#include "game/placement_analysis.h"

#include <algorithm>
#include <numeric>

#include "game/game_state.h"
#include "game/pair_moves.h"
#include "game/turn.h"

namespace {

// The game put back to the position before the drop: the pair at `move`, move 0, no scores.
void standPairAt(GameState& g, const Board& board, Move move) {
  g.board = board;
  // The previous drop's settle left this at 1; the colours to play are in pair 0.
  g.moveIndex = 0;
  g.pairX = move.x;
  g.pairY = SpawnRow;
  g.pairRotation = move.r;
  g.stepState = Control;
  g.stepTimer = 0;
  g.chainCount = 0;
  g.chainScore = 0;
  g.totalScore = 0;
}

std::array<int, 6> columnHeights(const Board& board) {
  std::array<int, 6> heights{};
  for (int x = 1; x <= 6; ++x) {
    // Going from the top down makes the first taken cell the height, whatever holes lie below:
    // rows 1 and 3 taken give 3.
    for (int y = BoardRows - 1; y >= 1; --y) {
      if (board.at(x, y) != Empty) {
        heights[x - 1] = y;
        break;
      }
    }
  }
  return heights;
}

void describeSettledWell(PlacementOutcome& out, const Board& settled) {
  out.settled = settled;
  out.heights = columnHeights(settled);
  const GroupSizeCounts groups = countGroupsBySize(settled);
  out.groupsOfTwo = groups[2];
  out.groupsOfThree = groups[3];
  out.endsGame = endsGame(settled);
}

}  // namespace

PlacementOutcomes analysePlacements(const Board& board, CellCode axisColor, CellCode childColor) {
  PlacementOutcomes outcomes;
  const auto reachable = reachablePlacements(board);
  // One game serves every drop: each starts from move 0, so only history entries 0 and 1 change.
  GameState g;
  g.sequence[0] = axisColor;
  g.sequence[1] = childColor;
  for (std::size_t i = 0; i < PlacementTable.size(); ++i) {
    PlacementOutcome& out = outcomes[i];
    out.move = PlacementTable[i];
    out.reachable = reachable[i];
    out.free = startCellsFree(board, out.move);

    standPairAt(g, board, out.move);
    updatePreview(g);
    out.previewChainCount = g.previewChainCount;
    out.previewScore = g.previewScore;

    dropPair(g);
    // When nothing fires, dropPair has already settled, so the listener is never called and steps
    // stays empty.
    finishTurn(g, [&out](const ChainStep& step, int score) { out.steps.push_back({step, score}); });
    out.chainCount = static_cast<int>(out.steps.size());
    out.score = g.totalScore;
    describeSettledWell(out, g.board);
  }
  return outcomes;
}

std::array<int, PlacementTable.size()> rankedByScore(const PlacementOutcomes& outcomes) {
  std::array<int, PlacementTable.size()> order{};
  std::iota(order.begin(), order.end(), 0);
  // Scores 40, 70, 40 with chains of 1, 1, 2 give the order 1, 2, 0.
  std::stable_sort(order.begin(), order.end(), [&outcomes](int a, int b) {
    const PlacementOutcome& p = outcomes[a];
    const PlacementOutcome& q = outcomes[b];
    if (p.score != q.score) return p.score > q.score;
    return p.chainCount > q.chainCount;
  });
  return order;
}
