#pragma once
// How the window plays a chain out: paused or running, one half-step at a time while paused,
// and at which pace. Only the frames between the step machine's half-steps change; the
// half-steps themselves, the scores and the history are those of the normal pace.
#include <array>

#include "game/game_state.h"

// The paces the pace key goes through, in quarters of the normal pace: ×¼, ×½, ×1, ×2.
inline constexpr std::array<int, 4> PaceQuarters{1, 2, 4, 8};
inline constexpr int NormalPace = 2;  // index of ×1

struct ChainPlayback {
  // The playing chain waits; it ends with that chain (when the turn settles, or undo, retry,
  // initialise or a load takes the game back to a pair under control).
  bool paused = false;
  int pace = NormalPace;  // index into PaceQuarters, kept for the whole run
  int quarterTicks = 0;   // quarters of a timer tick carried over to the next frame
};

// The first step of every frame, instead of counting the step timer down once: nothing while
// paused, otherwise as many ticks as the pace gives this frame (one every fourth frame at
// ×¼, two a frame at ×2).
void tickStepTimer(ChainPlayback& p, GameState& g);

// Whether the step machine may play this frame's half-step. A pair under control clears the
// pause: it belonged to the chain that has ended.
bool chainMayAdvance(ChainPlayback& p, const GameState& g);

// The pause key: pauses a playing chain or resumes it; nothing with the pair under control.
void togglePause(ChainPlayback& p, const GameState& g);

// The step key: while paused, the next half-step at once (a vanish, or the fall after it,
// which settles the turn when nothing fires again).
void stepHalf(const ChainPlayback& p, GameState& g);

// The pace key: the next pace, from ×2 back to ×¼.
void cyclePace(ChainPlayback& p);
