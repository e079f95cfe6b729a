// One frame of the window's drawing as the offscreen back end renders it (the same software
// renderer and font as the window, without the copy to the screen): the plain game, the help
// panel over it, and the AI selector open. The frame budget is 16.7 ms at 60 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "ai/registry.h"
#include "app/draw.h"
#include "app/mouse.h"
#include "game/game_state.h"
#include "platform/kit.h"

namespace {

// The kit and a game with a filled well, started once for every benchmark.
void prepareScene() {
  static const bool started = [] {
    kit::startOffscreen();
    kit::selectBackBuffer();
    GameState& g = theGame();
    initialiseGame(g);
    for (int x = 1; x <= 6; ++x)
      for (int y = 1; y <= 10; ++y) g.board.at(x, y) = static_cast<CellCode>(Red + (x + y) % 4);
    g.previewBoard = g.board;
    return true;
  }();
  (void)started;
}

void drawOneFrame(benchmark::State& state, bool help, bool selectorOpen) {
  prepareScene();
  theGame().helpVisible = help;
  AiSelector& selector = theAiSelector();
  selector.names.clear();
  for (int i = 0; i < 40; ++i) selector.names.push_back("external AI " + std::to_string(i));
  selector.itemCount = static_cast<int>(selector.names.size());
  selector.open = selectorOpen;
  for (auto _ : state) {
    kit::clearScreen();
    drawFrame();
    kit::present();
  }
  theGame().helpVisible = false;
  selector.open = false;
}

void BM_Frame(benchmark::State& state) { drawOneFrame(state, false, false); }
void BM_FrameWithHelpPanel(benchmark::State& state) { drawOneFrame(state, true, false); }
void BM_FrameWithSelectorOpen(benchmark::State& state) { drawOneFrame(state, false, true); }

BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithHelpPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithSelectorOpen)->Unit(benchmark::kMillisecond);

}  // namespace
