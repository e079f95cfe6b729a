#include "app/mouse.h"

#include <algorithm>
#include <cstdint>

#include "app/app.h"
#include "app/screen_layout.h"
#include "game/turn.h"
#include "platform/kit.h"

namespace {

constexpr int ButtonSize = 15;
constexpr int SelectorWidth = 180;
constexpr int SelectorRowHeight = 20;

using namespace layout;

constexpr int CellSize = Well.cellSize;

// As this frame's input counts it, so that a click released before the frame began is seen.
bool leftButtonDown(const InputState& input) { return input.mouseLeftFrames > 0; }
// A press that began on this frame: also one after a release that no frame saw.
bool leftButtonPressed(const InputState& input) { return input.mouseLeftFrames == 1; }

bool isPaletteOnlyCode(CellCode code) { return code == Empty || code == Garbage; }

int rowsPerColumn(const AiSelector& s) {
  return std::max(1, (kit::ScreenHeight - s.listTop) / SelectorRowHeight);
}

int columnsInView(const AiSelector& s) { return std::max(1, (kit::ScreenWidth - s.x) / SelectorWidth); }

// Turns the list by a column for each wheel notch towards the user, back for each away.
void turnList(AiSelector& s, int wheel) {
  const int rows = rowsPerColumn(s);
  const int columns = (s.itemCount + rows - 1) / rows;
  const int lastFirst = std::max(0, columns - columnsInView(s)) * rows;
  s.firstItem = std::clamp(s.firstItem - wheel * rows, 0, lastFirst);
}

void syncSelectorItems(AiSelector& s) {
  s.itemCount = static_cast<int>(s.names.size());
  turnList(s, 0);  // a shorter list may leave nothing in view otherwise
}

// Step 1 of the edit: a well cell, or the colour of a blob of the current pair. Returns
// false when the edit stops there.
bool editWellCell(GameState& g, CellCode editColor, const HoverFields& hover) {
  const int k0 = currentPair(g);
  if (hover.hoverColumn == g.pairX && hover.hoverRow == g.pairY) {
    if (!isPaletteOnlyCode(editColor)) g.sequence[2 * k0] = editColor;
    updatePreview(g);
    return false;
  }
  if (hover.hoverColumn == childX(g) && hover.hoverRow == childY(g)) {
    if (!isPaletteOnlyCode(editColor)) g.sequence[2 * k0 + 1] = editColor;
    updatePreview(g);
    return false;
  }
  CellCode& cell = g.board.at(hover.hoverColumn, hover.hoverRow);
  // Only a change counts: erasing an empty cell leaves nothing a replay would lose.
  if (cell != editColor) g.boardEdited = true;
  cell = editColor;
  // Undo and redo that come back to this position show the edit.
  ensureHistory(g, g.moveIndex);
  g.history[g.moveIndex].board = g.board;
  updatePreview(g);
  return true;
}

void editNextSlot(GameState& g, const WindowSettings& settings, const HoverFields& hover) {
  if (hover.hoverNextPair < 0 || hover.hoverNextPair >= settings.nextCount) return;
  if (hover.hoverNextBlob != 0 && hover.hoverNextBlob != 1) return;
  if (isPaletteOnlyCode(settings.editColor)) return;
  const int k = (g.moveIndex + hover.hoverNextPair + 1) % SequencePairs;
  // The upper slot shows the child colour, the lower one the axis colour.
  g.sequence[hover.hoverNextBlob == 0 ? 2 * k + 1 : 2 * k] = settings.editColor;
}

}  // namespace

void updateHover(HoverFields& hover, int nextCount) {
  int mx = 0;
  int my = 0;
  if (kit::mousePosition(mx, my) == -1) return;
  const int dx = mx - Well.left;
  const int dy = my - Well.top;
  hover.hoverColumn = (dx >= 0 && dx <= 6 * CellSize) ? dx / CellSize + 1 : 0;
  hover.hoverRow = (dy >= 0 && dy <= 14 * CellSize) ? 14 - dy / CellSize : 0;

  // 64-bit so that any NEXT count, however large, gives the right reach.
  const int nx = mx - NextLeft;
  const std::int64_t nextReach = std::int64_t{CellSize} * nextCount;
  hover.hoverNextPair = (nx < 0 || nx > nextReach) ? -1 : nx / CellSize;
  const int ny = my - NextTop;
  hover.hoverNextBlob = (ny >= 0 && ny <= 2 * CellSize) ? ny / CellSize : -1;

  const int px = mx - PaletteLeft;
  const int py = my - PaletteTop;
  const bool inPalette = px >= 0 && px <= 6 * CellSize && py >= 0 && py <= CellSize;
  hover.hoverPaletteSlot = inPalette ? px / CellSize : -1;
}

void updateAiSelector(AiSelector& s, const InputState& input) {
  int mx = 0;
  int my = 0;
  if (kit::mousePosition(mx, my) == -1) return;
  s.itemPicked = false;
  syncSelectorItems(s);
  s.headHovered = s.x < mx && mx < s.x + SelectorWidth && s.y < my && my < s.y + SelectorRowHeight;

  if (const int wheel = kit::takeMouseWheel(); wheel != 0 && s.open) turnList(s, wheel);
  s.hoveredItem = -1;
  for (int i = 0; i < s.itemCount; ++i) {
    int left = 0, top = 0;
    if (!selectorItemCorner(s, i, left, top)) continue;
    if (left <= mx && mx <= left + SelectorWidth && top <= my && my <= top + SelectorRowHeight) {
      s.hoveredItem = i;
      break;
    }
  }

  if (!leftButtonDown(input)) {
    s.pressLatch = false;
    return;
  }
  if (s.pressLatch && !leftButtonPressed(input)) return;
  s.pressLatch = true;
  if (s.headHovered) {
    s.open = !s.open;
    return;
  }
  if (s.open && s.hoveredItem != -1) {
    s.selectedAi = s.hoveredItem;
    s.itemPicked = true;
  }
  s.open = false;
}

void updateButton(Button& b, const InputState& input) {
  int mx = 0;
  int my = 0;
  if (kit::mousePosition(mx, my) == -1) return;
  b.hovered = b.x < mx && mx < b.x + ButtonSize && b.y < my && my < b.y + ButtonSize;
  b.clicked = false;
  if (b.hovered && leftButtonDown(input)) {
    if (!b.held || leftButtonPressed(input)) b.clicked = true;
    b.held = true;
  } else {
    b.held = false;
  }
}

void drawButton(const Button& b) {
  const std::uint32_t fill = b.held ? 0x222222 : (b.hovered ? 0x888888 : 0x666666);
  kit::drawRect(b.x, b.y, b.x + ButtonSize, b.y + ButtonSize, fill, true);
  const int cx = (2 * b.x + ButtonSize) / 2;
  const int cy = (2 * b.y + ButtonSize) / 2;
  constexpr std::uint32_t IconColor = 0xAA0000;
  kit::drawRect(cx - 5, cy - 1, cx + 5, cy + 1, IconColor, true);
  if (b.icon == Plus) kit::drawRect(cx - 1, cy - 5, cx + 1, cy + 5, IconColor, true);
}

void drawAiSelector(const AiSelector& s) {
  const int x = s.x;
  const int y = s.y;
  kit::drawRect(x, y, x + SelectorWidth, y + SelectorRowHeight, 0x444444, true);
  const std::uint32_t head = s.open ? 0x888888 : (s.headHovered ? 0xCCCCCC : 0xAAAAAA);
  kit::drawRect(x + 1, y + 1, x + SelectorWidth, y + SelectorRowHeight, head, true);
  // A name from data/ais.txt may be wider than the selector: it is cut at the selector's
  // edge, so it never runs over the preview beside it.
  if (s.selectedAi >= 0 && s.selectedAi < static_cast<int>(s.names.size())) {
    kit::drawTextClipped(x + 5, y + 2, 0x000000, s.names[s.selectedAi], x + SelectorWidth);
  }

  kit::drawRect(x + 162, y, x + 180, y + 20, 0x444444, true);
  kit::drawRect(x + 162, y, x + 179, y + 19, 0x888888, true);
  kit::fillTriangle(x + 165, y + 6, x + 177, y + 6, x + 171, y + 13, 0x000000);

  if (!s.open) return;
  const int shown = std::min(s.itemCount, static_cast<int>(s.names.size()));
  for (int i = 0; i < shown; ++i) {
    int left = 0, t = 0;
    if (!selectorItemCorner(s, i, left, t)) continue;
    const std::uint32_t fill = i == s.hoveredItem ? 0xAAAAAA : 0x888888;
    kit::drawRect(left, t, left + SelectorWidth, t + SelectorRowHeight, fill, true);
    kit::drawTextClipped(left + 5, t + 2, 0x000000, s.names[i], left + SelectorWidth);
  }
}

bool selectorItemCorner(const AiSelector& s, int i, int& left, int& top) {
  const int rows = rowsPerColumn(s);
  const int slot = i - s.firstItem;
  if (slot < 0 || slot >= rows * columnsInView(s)) return false;
  left = s.x + SelectorWidth * (slot / rows);
  top = s.listTop + SelectorRowHeight * (slot % rows);
  return true;
}

void editAtMouse(App& app) {
  if (app.aiSelector.itemPicked) return;
  GameState& g = app.game;
  WindowSettings& settings = app.settings;
  const HoverFields& hover = app.hover;
  const bool onWell =
      hover.hoverColumn >= 1 && hover.hoverColumn <= 6 && hover.hoverRow >= 1 && hover.hoverRow <= 14;
  if (onWell && !editWellCell(g, settings.editColor, hover)) return;
  editNextSlot(g, settings, hover);
  if (hover.hoverPaletteSlot >= 0 && hover.hoverPaletteSlot < static_cast<int>(Palette.size())) {
    settings.editColor = Palette[hover.hoverPaletteSlot];
  }
}
