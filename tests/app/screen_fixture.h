#pragma once
// Shared set-up for the screen tests: the offscreen kit, a clean game and clean controls,
// and the pixel geometry of the screen.
#include <gtest/gtest.h>

#include <cstdint>

#include "ai/registry.h"
#include "support/window_ais.h"
#include "app/draw.h"
#include "app/main_loop.h"
#include "app/mouse.h"
#include "app/screen_layout.h"
#include "app/window_settings.h"
#include "game/game_state.h"
#include "game/input_state.h"
#include "game/turn.h"
#include "platform/kit.h"

struct Point {
  int x;
  int y;
};

// Well cell (x, y): top-left corner and centre on the screen.
inline Point cellCorner(const layout::CellGrid& grid, int x, int y) {
  return {grid.cellLeft(x), grid.cellTop(y)};
}
inline Point cellCentre(const layout::CellGrid& grid, int x, int y) {
  return {grid.cellLeft(x) + grid.cellSize / 2, grid.cellTop(y) + grid.cellSize / 2};
}
inline Point wellCellCorner(int x, int y) { return cellCorner(layout::Well, x, y); }
inline Point wellCellCentre(int x, int y) { return cellCentre(layout::Well, x, y); }
inline Point previewCellCorner(int x, int y) { return cellCorner(layout::Preview, x, y); }
inline Point previewCellCentre(int x, int y) { return cellCentre(layout::Preview, x, y); }

// Number of pixels in the box [x1, x2) x [y1, y2) that are not `background`.
inline int pixelsOtherThan(int x1, int y1, int x2, int y2, std::uint32_t background) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += kit::pixel(x, y) != background;
  return n;
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    theGame() = GameState();
    theWindowSettings() = WindowSettings{};
    theInput() = InputState{};
    theHover() = HoverFields{};
    resetButton(nextMinusButton());
    resetButton(nextPlusButton());
    // A frame with the button up clears the selector's press latch.
    mouseAt(0, 0, 0);
    updateAiSelector();
    theAiSelector() = AiSelector{};
    handBuiltinAisToTheSelector();
    kit::clearScreen();
  }

  static void resetButton(Button& b) { b.hovered = b.held = b.clicked = false; }

  // Puts the mouse at (x, y) with the given buttons, as a frame's input sees it.
  static void mouseAt(int x, int y, int buttons) {
    kit::scriptMouse(x, y, buttons);
    sampleInput(theInput());
  }

  // The same, and recomputes the hover fields.
  static void hoverAt(int x, int y, int buttons = 0) {
    mouseAt(x, y, buttons);
    updateHover();
  }

  static void redraw() {
    kit::clearScreen();
    drawFrame();
  }
};
