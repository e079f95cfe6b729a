// One frame of the window's drawing as the offscreen back end renders it (the same software
// renderer and font as the window, without the copy to the screen): the plain game, the help
// panel over it, and the AI selector open; and the study aids (the placements overlay and the
// log strip) with the copy to a window surface at scale 1 and 2, as the window makes it. The
// frame budget is 16.7 ms at 60 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "ai/registry.h"
#include "app/app.h"
#include "app/draw.h"
#include "app/log_panel.h"
#include "game/game_state.h"
#include "platform/context.h"
#include "platform/kit.h"
#include "platform/scaling.h"

namespace {

// The kit, started once for every benchmark, and a game with a filled well in the
// benchmark's own App.
void prepareScene(App& app) {
  static const bool started = [] {
    kit::startOffscreen();
    kit::selectBackBuffer();
    return true;
  }();
  (void)started;
  GameState& g = app.game;
  initialiseGame(g);
  for (int x = 1; x <= 6; ++x)
    for (int y = 1; y <= 10; ++y) g.board.at(x, y) = static_cast<CellCode>(Red + (x + y) % 4);
  g.previewBoard = g.board;
}

void drawOneFrame(benchmark::State& state, bool help, bool selectorOpen) {
  Console quiet(nullptr);  // drawing prints nothing
  App app(quiet);
  prepareScene(app);
  app.settings.helpVisible = help;
  AiSelector& selector = app.aiSelector;
  for (int i = 0; i < 40; ++i) selector.names.push_back("external AI " + std::to_string(i));
  selector.itemCount = static_cast<int>(selector.names.size());
  selector.open = selectorOpen;
  for (auto _ : state) {
    kit::clearScreen();
    drawFrame(app);
    kit::present();
  }
}

void BM_Frame(benchmark::State& state) { drawOneFrame(state, false, false); }
void BM_FrameWithHelpPanel(benchmark::State& state) { drawOneFrame(state, true, false); }
void BM_FrameWithSelectorOpen(benchmark::State& state) { drawOneFrame(state, false, true); }

// The overlay over a well with room for it, the strip with six lines (one wraps), and the copy
// to a window surface of the canvas times the scale. With `newLineEveryFrame` the strip wraps
// its lines again in every frame, as it does while the console is busy.
void drawStudyFrame(benchmark::State& state, bool newLineEveryFrame) {
  Console quiet(nullptr);  // drawing prints nothing
  App app(quiet);
  prepareScene(app);
  const int scale = static_cast<int>(state.range(0));
  GameState& g = app.game;
  for (int x = 1; x <= 6; ++x)
    for (int y = 4; y <= 10; ++y) g.board.at(x, y) = Empty;
  app.placementOverlay.visible = true;
  LogPanel& panel = app.logPanel;
  for (int i = 0; i < 5; ++i) panel.lines.append("> 計算終了 (3 ms) \n");
  panel.lines.append(std::string("> my-ai stderr: ") + std::string(200, 'x') + "\x1b[0m\n");
  showLogPanel(panel, true);
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, kit::ScreenWidth * scale, kit::canvasHeight() * scale, 32,
                                                       SDL_PIXELFORMAT_RGB888);
  int line = 0;
  for (auto _ : state) {
    if (newLineEveryFrame) panel.lines.append("line " + std::to_string(++line) + " of a busy console\n");
    kit::clearScreen();
    drawFrame(app);
    kit::present();
    kit::detail::showScaled(kit::detail::context().backBuffer, window);
  }
  SDL_FreeSurface(window);
  showLogPanel(panel, false);
}

void BM_FrameWithOverlayAndStrip(benchmark::State& state) { drawStudyFrame(state, false); }
void BM_FrameWithOverlayAndBusyStrip(benchmark::State& state) { drawStudyFrame(state, true); }

BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithOverlayAndStrip)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithOverlayAndBusyStrip)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithHelpPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithSelectorOpen)->Unit(benchmark::kMillisecond);

}  // namespace
