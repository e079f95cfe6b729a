#pragma once
// The program's frame loop: input sampling, the frame-rate meter and the pacing that holds
// 60 frames per second by sleeping towards a schedule measured from each 60-frame window.
#include <cstdint>

#include "game/input_state.h"

inline constexpr const char* WindowTitle = "とこくぷろAI Simulator";
inline constexpr int FramesPerWindow = 60;

struct FrameRateMeter {
  float fps = 0.0f;
  std::int32_t windowStart = 0;  // milliseconds
  std::int32_t windowFrames = 0;
};

// Counts each key and mouse button's consecutive held frames from the kit's current state and
// the presses it saw since the last frame (see InputState).
void sampleInput(InputState& input);

// Counts the frame into the meter; every 60 frames the rate of the window just ended.
void measureFrameRate(FrameRateMeter& meter);

// Measures, draws the rate at the top-left in white, presents, and sleeps until the frame's
// slot in the window's schedule (not at all when behind it).
void paceFrame(FrameRateMeter& meter);

struct App;

// The game's two per-frame steps, called between input sampling and pacing.
struct FrameSteps {
  void (*update)(App& app);
  void (*draw)(App& app);
};

// One pass of the loop on the window's state: samples its input, runs the steps and paces the
// frame with its meter; false once the window is closing or the screen cannot be cleared.
bool runFrame(App& app, const FrameSteps& steps);

// Runs frames until runFrame says stop.
void runMainLoop(App& app, const FrameSteps& steps);
