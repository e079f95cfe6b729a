/*
 * Paints one frame from back to front, so the order of calls, in drawFrame and within each cell,
 * decides what stays visible. The well and the preview walk the same grid of columns 1 to 6 and
 * rows 1 to 14, and the layout grids turn a cell into pixels. Blob colours come from one function,
 * and Empty is filtered out before a blob is drawn.
 */
#include "app/draw.h"

#include <algorithm>

#include "app/help_panel.h"
#include "app/log_panel.h"
#include "app/placement_overlay.h"
#include "app/playback_status.h"
#include "app/mouse.h"
#include "app/screen_layout.h"
#include "app/window_settings.h"
#include "game/game_state.h"
#include "platform/kit.h"

namespace {

constexpr std::uint32_t Row14Color = 0x111111;
constexpr std::uint32_t OutlineColor = 0x222222;
constexpr std::uint32_t Row13Color = 0x444444;
constexpr std::uint32_t WellColor = 0x888888;
constexpr std::uint32_t SlotColor = 0x444444;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t MarkRed = 0xFF0000;
constexpr std::uint32_t PreviewTextColor = 0xAAAAAA;

using namespace layout;

constexpr int CellSize = Well.cellSize;
constexpr int PreviewCellSize = Preview.cellSize;

// The radii go with the literal centre offsets used below, 16 in well, NEXT and palette cells and
// 10 in preview cells. A change of cell size has to touch both.
constexpr int BlobRadius = 15;
constexpr int PreviewBlobRadius = 10;
constexpr int MarkThickness = 3;
// The cell under the spawn point carries an X mark.
constexpr int MarkColumn = 3;
constexpr int MarkRow = 12;

// Rows 13 and 14 get darker fills than rows 1 to 12, in the well and in the preview alike.
std::uint32_t cellFillColor(int row) {
  if (row == 14) return Row14Color;
  if (row == 13) return Row13Color;
  return WellColor;
}

void drawBlob(int cx, int cy, int radius, CellCode code) {
  kit::fillEllipse(cx, cy, radius, radius, blobColor(code));
}

// A square with the grid's fill and outline; `size` is its side.
void drawCellBackground(int left, int top, int size, std::uint32_t fill) {
  kit::drawRect(left, top, left + size, top + size, fill, true);
  // Comes after the fill, which covers the same square and would hide the outline.
  kit::drawRect(left, top, left + size, top + size, OutlineColor, false);
}

// Both strokes stay between 4 and `reach` pixels from the cell's left and top edges; the well
// passes 28, the smaller preview 17.
void drawMark(int left, int top, int reach) {
  kit::drawLine(left + 4, top + 4, left + reach, top + reach, MarkRed, MarkThickness);
  kit::drawLine(left + 4, top + reach, left + reach, top + 4, MarkRed, MarkThickness);
}

void drawWell(const GameState& g, const HoverFields& hover) {
  const int pair = currentPair(g);
  // A pair takes two neighbouring entries, axis first: pair 3 is sequence[6] and sequence[7].
  const CellCode axisColor = g.sequence[2 * pair];
  const CellCode childColor = g.sequence[2 * pair + 1];
  const int cx = childX(g);
  const int cy = childY(g);
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 14; ++y) {
      const int left = Well.cellLeft(x);
      const int top = Well.cellTop(y);
      drawCellBackground(left, top, CellSize, cellFillColor(y));
      if (x == MarkColumn && y == MarkRow) drawMark(left, top, 28);
      if (hover.hoverColumn == x && hover.hoverRow == y) {
        kit::drawRect(left, top, left + CellSize, top + CellSize, White, false);
      }
      const CellCode code = g.board.at(x, y);
      if (code != Empty) drawBlob(left + 16, top + 16, BlobRadius, code);
      // From here on only the pair in play is drawn, so a playing chain shows the board alone.
      if (g.stepState != Control) continue;
      if (g.pairX == x && g.pairY == y && axisColor != Empty) {
        drawBlob(left + 16, top + 16, BlobRadius, axisColor);
      }
      // The child is matched on its own because it occupies another cell than the axis. A blob of
      // the pair outside the 6 by 14 grid matches no pass of the loops and is not drawn.
      if (cx == x && cy == y && childColor != Empty) drawBlob(left + 16, top + 16, BlobRadius, childColor);
    }
  }
}

void drawNextSlot(int left, int top, bool hovered, CellCode code) {
  drawCellBackground(left, top, CellSize, SlotColor);
  if (hovered) kit::drawRect(left, top, left + CellSize, top + CellSize, White, false);
  if (code != Empty) drawBlob(left + 16, top + 16, BlobRadius, code);
}

void drawNextPairs(const GameState& g, int nextCount, const HoverFields& hover) {
  // Pairs from the twelfth on start at x >= 640 and would be clipped whole, so a huge
  // NEXT count costs no more than twelve pairs.
  const int visiblePairs = (kit::ScreenWidth - NextLeft + CellSize - 1) / CellSize;
  // The division above rounds up, so a pair cut by the right edge still counts. A count of zero or
  // less draws nothing.
  const int count = std::min(nextCount, visiblePairs);
  for (int r = 0; r < count; ++r) {
    // Starts one past the current move and wraps at the end of the sequence: with moveIndex at
    // SequencePairs - 1, the first slot shows pair 0.
    const int k = (g.moveIndex + r + 1) % SequencePairs;
    const int left = NextLeft + CellSize * r;
    const bool pairHovered = hover.hoverNextPair == r;
    // The upper slot holds the child (odd index) and the lower one the axis, so hoverNextBlob 0
    // means the child and 1 the axis.
    drawNextSlot(left, NextTop, pairHovered && hover.hoverNextBlob == 0, g.sequence[2 * k + 1]);
    drawNextSlot(left, NextTop + CellSize, pairHovered && hover.hoverNextBlob == 1, g.sequence[2 * k]);
  }
}

void drawPalette(CellCode editColor, const HoverFields& hover) {
  for (int s = 0; s < static_cast<int>(Palette.size()); ++s) {
    const int left = PaletteLeft + CellSize * s;
    const int right = left + CellSize;
    const int bottom = PaletteTop + CellSize;
    drawCellBackground(left, PaletteTop, CellSize, SlotColor);
    if (Palette[s] != Empty) drawBlob(left + 16, PaletteTop + 16, BlobRadius, Palette[s]);
    if (hover.hoverPaletteSlot == s) kit::drawRect(left, PaletteTop, right, bottom, White, false);
    // Drawn after the hover outline on the same edges, so a slot that is both hovered and selected
    // shows red.
    if (Palette[s] == editColor) kit::drawRect(left, PaletteTop, right, bottom, MarkRed, false);
  }
}

void drawCounters(const GameState& g) {
  kit::drawTextF(280, 5, White, "手数:%d", g.moveIndex);
  kit::drawTextF(280, 160, White, "連鎖数:%d", g.chainCount);
  kit::drawTextF(280, 180, White, "得点:%d", g.chainScore);
  kit::drawTextF(280, 200, White, "合計得点:%d", g.totalScore);
  kit::drawTextF(500, 130, PreviewTextColor, "連鎖数:%d", g.previewChainCount);
  kit::drawTextF(500, 150, PreviewTextColor, "得点:%d", g.previewScore);
}

// Shows previewBoard as it is stored; nothing is simulated here, and neither the pair nor the
// hover is marked.
void drawPreview(const GameState& g) {
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 14; ++y) {
      const int left = Preview.cellLeft(x);
      const int top = Preview.cellTop(y);
      drawCellBackground(left, top, PreviewCellSize, cellFillColor(y));
      if (x == MarkColumn && y == MarkRow) drawMark(left, top, 17);
      const CellCode code = g.previewBoard.at(x, y);
      if (code != Empty) drawBlob(left + 10, top + 10, PreviewBlobRadius, code);
    }
  }
}

}  // namespace

// Empty falls through to black, which is why callers test for it first: otherwise each empty cell
// would show a black disc.
std::uint32_t blobColor(CellCode code) {
  switch (code) {
    case Red: return 0xFF0000;
    case Blue: return 0x0000FF;
    case Yellow: return 0xFFFF00;
    case Green: return 0x00FF00;
    case Garbage: return 0xFFFFFF;
    default: return 0x000000;
  }
}

void drawFrame(App& app) {
  const GameState& g = app.game;
  const WindowSettings& settings = app.settings;
  drawWell(g, app.hover);
  // Has to follow the well, whose cell fills would paint over it.
  drawPlacementOverlay(app.placementOverlay, g);
  drawNextPairs(g, settings.nextCount, app.hover);
  drawButton(app.nextCountPlus);
  drawButton(app.nextCountMinus);
  drawPalette(settings.editColor, app.hover);
  drawCounters(g);
  drawPreview(g);
  drawPlaybackStatus(app.chainPlayback, g);
  drawAiSelector(app.aiSelector);
  kit::drawText(540, 5, White, "[F1]:Help");
  // Follows the picture's other parts because its half-opaque fills blend with what is already
  // painted.
  if (settings.helpVisible) drawHelpPanel();
  drawLogPanel(app.logPanel);
}
