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

// The program's one meter.
FrameRateMeter& theFrameRateMeter();

// Counts each key and mouse button's consecutive held frames from the kit's current state.
void sampleInput(InputState& input);

// Counts the frame into the meter; every 60 frames the rate of the window just ended.
void measureFrameRate(FrameRateMeter& meter);

// Measures, draws the rate at the top-left in white, presents, and sleeps until the frame's
// slot in the window's schedule (not at all when behind it).
void paceFrame(FrameRateMeter& meter);

// The game's two per-frame steps, called between input sampling and pacing.
struct FrameSteps {
  void (*update)();
  void (*draw)();
};

// One pass of the loop; false once the window is closing or the screen cannot be cleared.
bool runFrame(const FrameSteps& steps);

// Runs frames until runFrame says stop.
void runMainLoop(const FrameSteps& steps);
