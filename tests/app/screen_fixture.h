#pragma once
// Shared set-up for the screen tests: the offscreen kit, the test's own App (a clean game and
// clean controls), and the pixel geometry of the screen.
#include <gtest/gtest.h>

#include <cstdint>

#include "ai/registry.h"
#include "app/app.h"
#include "app/draw.h"
#include "app/main_loop.h"
#include "app/mouse.h"
#include "app/screen_layout.h"
#include "app/window_settings.h"
#include "game/game_state.h"
#include "game/input_state.h"
#include "game/turn.h"
#include "platform/kit.h"
#include "support/quiet_console.h"
#include "support/window_ais.h"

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
  // Also run again by tests that start over within one test.
  void SetUp() override {
    app = App{quietConsole()};
    // A frame with the button up leaves the kit's mouse up and takes the wheel turns an
    // earlier test left; the fresh selector stays as it was.
    mouseAt(0, 0, 0);
    updateAiSelector(app.aiSelector, app.input);
    handBuiltinAisToTheSelector(app.aiSelector);
    kit::clearScreen();
  }

  // Puts the mouse at (x, y) with the given buttons, as a frame's input sees it.
  void mouseAt(int x, int y, int buttons) {
    kit::scriptMouse(x, y, buttons);
    sampleInput(app.input);
  }

  // The same, and recomputes the hover fields.
  void hoverAt(int x, int y, int buttons = 0) {
    mouseAt(x, y, buttons);
    updateHover(app.hover, app.settings.nextCount);
  }

  void redraw() {
    kit::clearScreen();
    drawFrame(app);
  }

  App app{quietConsole()};
};
