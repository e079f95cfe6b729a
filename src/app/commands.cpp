#include "app/commands.h"

#include "ai/runner.h"
#include "app/chain_playback.h"
#include "app/key_table.h"
#include "app/mouse.h"
#include "game/turn.h"

void runEveryStateCommands(App& app, const InputState& in) { runKeys(app, in, EveryStateKeys); }

void RunSelectedAi(GameState& g, const AiSelector& s, Console& console) {
  if (s.ais) askAi(g, *s.ais, s.selectedAi, console);
}

void runControlCommands(App& app, const InputState& in) {
  if (in.mouseLeftFrames == 1) editAtMouse(app);
  runKeys(app, in, PairKeys);
}

void runStepMachine(App& app, const InputState& in) {
  GameState& g = app.game;
  // Asked in Control too: that is where a pause left by an ended chain is dropped.
  const bool mayAdvance = chainMayAdvance(app.chainPlayback, g);
  if (g.stepState == Control) {
    runControlCommands(app, in);
  } else if (mayAdvance) {
    advanceChain(g);
  }
}
