#include "app/placement_overlay.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/placement_analysis.h"
#include "platform/kit.h"

namespace {

constexpr int WellLeft = 50;
constexpr int WellBottom = 466;
constexpr int CellSize = 32;
constexpr int TopRow = 14;
constexpr int LabelOpacity = 176;
constexpr std::uint32_t LabelBack = 0x000000;
constexpr std::uint32_t LabelText = 0xFFFFFF;

// The arrow of each rotation, toward the child blob.
constexpr std::array<const char*, 4> ChildArrow{"↑", "→", "↓", "←"};

// Blobs in the column: the drop lets everything fall, so the pair lands on top of them all.
int blobsIn(const Board& board, int x) {
  int n = 0;
  for (int y = 1; y <= TopRow; ++y) n += board.at(x, y) != Empty;
  return n;
}

// The cell the axis blob lands in: on the column's blobs, one higher when the child is under it.
int axisRow(const Board& board, Move m) { return blobsIn(board, m.x) + 1 + (m.r == Down ? 1 : 0); }

}  // namespace

std::string compactScore(int score) {
  char text[16];
  if (score < 1000) {
    std::snprintf(text, sizeof text, "%d", score);
  } else if (score < 10000) {
    std::snprintf(text, sizeof text, "%d.%dk", score / 1000, score / 100 % 10);
  } else if (score < 1000000) {
    std::snprintf(text, sizeof text, "%dk", score / 1000);
  } else if (score < 10000000) {
    std::snprintf(text, sizeof text, "%d.%dM", score / 1000000, score / 100000 % 10);
  } else {
    std::snprintf(text, sizeof text, "%dM", score / 1000000);
  }
  return text;
}

std::vector<OverlayLabel> overlayLabels(const Board& board, CellCode axisColor, CellCode childColor) {
  const PlacementOutcomes outcomes = analysePlacements(board, axisColor, childColor);
  std::vector<int> firing;  // ranked by score, so those that fire come first
  for (int i : rankedByScore(outcomes)) {
    if (outcomes[i].chainCount > 0) firing.push_back(i);
  }
  // A column's labels start at its lowest landing cell and take one cell each upwards; a
  // column too full for them keeps them in the well, lowered over its blobs.
  std::array<int, 7> baseRow;
  std::array<int, 7> count{};
  baseRow.fill(TopRow);
  for (int i : firing) {
    const Move m = outcomes[i].move;
    baseRow[m.x] = std::min(baseRow[m.x], axisRow(board, m));
    count[m.x] += 1;
  }
  for (int x = 1; x <= 6; ++x) baseRow[x] = std::max(1, std::min(baseRow[x], TopRow + 1 - count[x]));
  std::vector<OverlayLabel> labels;
  for (int i : firing) {
    const PlacementOutcome& o = outcomes[i];
    const int x = o.move.x;
    labels.push_back({x, baseRow[x]++, ChildArrow[o.move.r] + std::to_string(o.chainCount), compactScore(o.score)});
  }
  return labels;
}

void refreshPlacementOverlay(PlacementOverlay& o, const GameState& g) {
  const int k = currentPair(g);
  const CellCode axis = g.sequence[2 * k];
  const CellCode child = g.sequence[2 * k + 1];
  if (o.analysed && o.board == g.board && o.axisColor == axis && o.childColor == child) return;
  o.board = g.board;
  o.axisColor = axis;
  o.childColor = child;
  o.labels = overlayLabels(g.board, axis, child);
  o.analysed = true;
}

void drawPlacementOverlay(PlacementOverlay& o, const GameState& g) {
  if (!o.visible || g.stepState != Control) return;
  refreshPlacementOverlay(o, g);
  for (const OverlayLabel& l : o.labels) {
    const int left = WellLeft + CellSize * (l.column - 1);
    const int top = WellBottom - CellSize * l.row;
    kit::setBlend(LabelOpacity);
    kit::drawRect(left + 1, top + 1, left + CellSize - 1, top + CellSize - 1, LabelBack, true);
    kit::setBlend(0);
    kit::drawText(left + 1, top, LabelText, l.chainText);
    kit::drawText(left + 1, top + 16, LabelText, l.scoreText);
  }
}
