#include "app/main_loop.h"

#include "platform/kit.h"

namespace {

// Milliseconds from `start` to `now` on the kit's 31-bit counter, which starts again from 0
// after about 24.8 days: a window across that wrap keeps its schedule.
std::int32_t elapsedMs(std::int32_t start, std::int32_t now) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(start)) &
                                   0x7FFFFFFFu);
}

}  // namespace

FrameRateMeter& theFrameRateMeter() {
  static FrameRateMeter meter;
  return meter;
}

void sampleInput(InputState& input) {
  std::uint8_t keys[256];
  kit::readKeys(keys);
  for (int k = 0; k < 256; ++k) input.keyFrames[k] = keys[k] == 1 ? input.keyFrames[k] + 1 : 0;
  const int buttons = kit::mouseButtons();
  input.mouseLeftFrames = (buttons & 1) ? input.mouseLeftFrames + 1 : 0;
  input.mouseRightFrames = (buttons & 2) ? input.mouseRightFrames + 1 : 0;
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

bool runFrame(const FrameSteps& steps) {
  if (kit::pumpMessages() != 0) return false;
  if (kit::clearScreen() != 0) return false;
  sampleInput(theInput());
  steps.update();
  steps.draw();
  paceFrame(theFrameRateMeter());
  return true;
}

void runMainLoop(const FrameSteps& steps) {
  while (runFrame(steps)) {
  }
}
