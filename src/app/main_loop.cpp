#include "app/main_loop.h"

#include "app/app.h"
#include "platform/kit.h"

namespace {

// Milliseconds from `start` to `now` on the kit's 31-bit counter, which starts again from 0
// after about 24.8 days: a window across that wrap keeps its schedule.
std::int32_t elapsedMs(std::int32_t start, std::int32_t now) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(start)) &
                                   0x7FFFFFFFu);
}

// One key or button's held frames after this frame: a press since the last frame starts them
// again at 1, whether the key is still down or was released too (or was held before, and so
// released in between); the presses past one wait for the frames after.
std::int32_t framesHeld(std::int32_t frames, std::int32_t& waiting, bool down, std::int32_t presses) {
  waiting += presses;
  if (waiting > 0) {
    --waiting;
    return 1;
  }
  return down ? frames + 1 : 0;
}

}  // namespace

void sampleInput(InputState& input) {
  std::uint8_t keys[256];
  kit::readKeys(keys);
  const kit::Presses presses = kit::takePresses();
  for (int k = 0; k < 256; ++k)
    input.keyFrames[k] = framesHeld(input.keyFrames[k], input.waitingKeyPresses[k], keys[k] == 1, presses.keys[k]);
  const int buttons = kit::mouseButtons();
  input.mouseLeftFrames = framesHeld(input.mouseLeftFrames, input.waitingLeftPresses, buttons & 1, presses.left);
  input.mouseRightFrames =
      framesHeld(input.mouseRightFrames, input.waitingRightPresses, buttons & 2, presses.right);
}

void measureFrameRate(FrameRateMeter& meter) {
  if (meter.windowFrames == 0) meter.windowStart = kit::millis();
  if (meter.windowFrames == FramesPerWindow) {
    const std::int32_t t = kit::millis();
    meter.fps =
        static_cast<float>(1000.0 / (elapsedMs(meter.windowStart, t) / static_cast<double>(FramesPerWindow)));
    meter.windowStart = t;
    meter.windowFrames = 1;
  } else {
    ++meter.windowFrames;
  }
}

void paceFrame(FrameRateMeter& meter) {
  measureFrameRate(meter);
  kit::drawTextF(0, 0, kit::rgb(255, 255, 255), "%.1f", static_cast<double>(meter.fps));
  kit::present();
  const std::int32_t t = kit::millis();
  // Measured from the window's start, so frames after a slow one catch up by not sleeping.
  const std::int32_t wait = meter.windowFrames * 1000 / FramesPerWindow - elapsedMs(meter.windowStart, t);
  if (wait > 0) kit::sleepMs(wait);
}

bool runFrame(App& app, const FrameSteps& steps) {
  if (kit::pumpMessages() != 0) return false;
  if (kit::clearScreen() != 0) return false;
  sampleInput(app.input);
  steps.update(app);
  steps.draw(app);
  paceFrame(app.frameRateMeter);
  return true;
}

void runMainLoop(App& app, const FrameSteps& steps) {
  while (runFrame(app, steps)) {
  }
}
