#include "app/commands.h"

#include "ai/runner.h"
#include "app/chain_playback.h"
#include "app/key_table.h"
#include "app/mouse.h"
#include "app/window_console.h"
#include "game/turn.h"

void runEveryStateCommands(GameState& g, WindowSettings& settings, const InputState& in) {
  runKeys(g, settings, in, EveryStateKeys);
}

void RunSelectedAi(GameState& g) {
  AiSelector& s = theAiSelector();
  if (s.ais) askAi(g, *s.ais, s.selectedAi, windowConsole());
}

void runControlCommands(GameState& g, WindowSettings& settings, const InputState& in) {
  if (in.mouseLeftFrames == 1) editAtMouse(g, settings);
  runKeys(g, settings, in, PairKeys);
}

void runStepMachine(GameState& g, WindowSettings& settings, const InputState& in) {
  // Asked in Control too: that is where a pause left by an ended chain is dropped.
  const bool mayAdvance = chainMayAdvance(theChainPlayback(), g);
  if (g.stepState == Control) {
    runControlCommands(g, settings, in);
  } else if (mayAdvance) {
    advanceChain(g);
  }
}
