/*
 * Turns frames into step-timer ticks by carrying quarter ticks between frames, and holds the step
 * machine back during a pause, which can be set only outside Control.
 */
#include "app/chain_playback.h"

#include "game/turn.h"

namespace {

bool chainPlaying(const GameState& g) { return g.stepState != Control; }

}  // namespace

void tickStepTimer(ChainPlayback& p, GameState& g) {
  if (p.paused && chainPlaying(g)) return;
  p.quarterTicks += PaceQuarters[p.pace];
  for (; p.quarterTicks >= 4; p.quarterTicks -= 4) countDownStepTimer(g);
}

bool chainMayAdvance(ChainPlayback& p, const GameState& g) {
  if (!chainPlaying(g)) p.paused = false;
  return !p.paused;
}

void togglePause(ChainPlayback& p, const GameState& g) {
  if (chainPlaying(g)) p.paused = !p.paused;
}

void stepHalf(const ChainPlayback& p, GameState& g) {
  if (!p.paused || !chainPlaying(g)) return;
  g.stepTimer = 0;
  advanceChain(g);
}

void cyclePace(ChainPlayback& p) {
  p.pace = (p.pace + 1) % static_cast<int>(PaceQuarters.size());
  // Without this reset, 3 quarters carried over from ×¼ would make the first ×½ frame tick at once
  // (3 + 2 = 5).
  p.quarterTicks = 0;
}
