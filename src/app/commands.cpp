#include "app/commands.h"

#include "ai/runner.h"
#include "app/chain_playback.h"
#include "app/key_table.h"
#include "app/mouse.h"
#include "game/turn.h"

void increaseNextCount(GameState& g) { g.nextCount += 1; }

void decreaseNextCount(GameState& g) {
  if (g.nextCount > 0) g.nextCount -= 1;
}

void runEveryStateCommands(GameState& g, const InputState& in) { runKeys(g, in, EveryStateKeys); }

void RunSelectedAi(GameState& g) {
  AiSelector& s = theAiSelector();
  if (s.ais) askAi(g, *s.ais, s.selectedAi);
}

void runControlCommands(GameState& g, const InputState& in) {
  if (in.mouseLeftFrames == 1) editAtMouse(g);
  runKeys(g, in, PairKeys);
}

void runStepMachine(GameState& g, const InputState& in) {
  // Asked in Control too: that is where a pause left by an ended chain is dropped.
  const bool mayAdvance = chainMayAdvance(theChainPlayback(), g);
  if (g.stepState == Control) {
    runControlCommands(g, in);
  } else if (mayAdvance) {
    advanceChain(g);
  }
}
