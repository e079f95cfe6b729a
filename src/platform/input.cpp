// Keyboard, mouse, clock, sleep and dropped files: read from SDL for the window, from the
// scripted values for the offscreen back end.
#include <utility>

#include "platform/context.h"
#include "platform/kit.h"
#include "platform/scaling.h"

namespace kit {

using detail::context;

// Every entry is zeroed before the first early return, so the caller gets a fully defined array
// even when nothing is started.
void readKeys(std::uint8_t keys[256]) {
  for (int k = 0; k < 256; ++k) keys[k] = 0;
  if (!detail::started()) return;
  if (detail::offscreen()) {
    for (int k = 0; k < 256; ++k) keys[k] = context().scriptedKeys[k];
    return;
  }
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  // SDL refreshes this state only when its events are pumped. The loop turns SDL numbering into
  // DirectInput codes; a key without a code gives 0 and is skipped, which keeps keys[0] at 0.
  for (int scancode = 0; scancode < count; ++scancode) {
    if (!state[scancode]) continue;
    if (const int code = directInputCode(scancode)) keys[code] = 1;
  }
}

int mousePosition(int& x, int& y) {
  if (!detail::started()) {
    x = y = -1;
    return -1;
  }
  auto& c = context();
  if (detail::offscreen()) {
    x = c.scriptedMouseX;
    y = c.scriptedMouseY;
    // The conversion rewrites x and y in place. With a 1400 x 960 window and a 480-row canvas the
    // scale is 2 and the left border is 60 pixels, so window x = 60 gives 0 and x = 59 gives -1. A
    // position over the border still returns 0, so callers must check the range themselves.
    detail::windowToPicture(viewportFor(c.scriptedWindowWidth, c.scriptedWindowHeight, c.canvasHeight), x, y);
    return 0;
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(c.window, &width, &height);
  SDL_GetMouseState(&x, &y);
  detail::windowToPicture(viewportFor(width, height, c.canvasHeight), x, y);
  return 0;
}

int mouseButtons() {
  if (!detail::started()) return 0;
  if (detail::offscreen()) return context().scriptedButtons;
  const Uint32 state = SDL_GetMouseState(nullptr, nullptr);
  // SDL keeps the middle button between left and right, so its right-button bit has to be moved
  // down to bit 1.
  return ((state & SDL_BUTTON_LMASK) ? 1 : 0) | ((state & SDL_BUTTON_RMASK) ? 2 : 0);
}

std::int32_t millis() {
  if (!detail::started()) return 0;
  if (detail::offscreen()) return context().clockMs;
  // Dropping the top bit keeps the signed result non-negative. The count therefore wraps to 0
  // after 2^31 ms, about 24.8 days.
  return static_cast<std::int32_t>(SDL_GetTicks() & 0x7FFFFFFFu);
}

void sleepMs(int ms) {
  if (!detail::started() || ms <= 0) return;
  // Both back ends add to the total, but only the window really waits. The offscreen clock does
  // not advance here; it moves through setClock.
  context().sleptMs += ms;
  if (!detail::offscreen()) SDL_Delay(static_cast<Uint32>(ms));
}

std::optional<std::string> takeDroppedFile() {
  auto& files = context().droppedFiles;
  if (files.empty()) return std::nullopt;
  // The newest path sits at the back. Older ones stay queued for later calls until
  // clearDroppedFiles empties the list.
  std::string latest = std::move(files.back());
  files.pop_back();
  return latest;
}

int takeMouseWheel() {
  if (!detail::started()) return 0;
  const int steps = context().wheelSteps;
  context().wheelSteps = 0;
  return steps;
}

Presses takePresses() { return std::exchange(context().presses, Presses{}); }

void clearDroppedFiles() { context().droppedFiles.clear(); }

// --- offscreen scripting -------------------------------------------------------------------

void scriptKey(int directInputCode, bool down) {
  if (!detail::offscreen() || directInputCode < 0 || directInputCode > 255) return;
  auto& key = context().scriptedKeys[directInputCode];
  // Only a change from up to down counts, so scripting the same key down twice adds one press.
  // This must run before the state is overwritten below.
  if (down && key == 0) ++context().presses.keys[directInputCode];
  key = down ? 1 : 0;
}

void scriptWheel(int steps) {
  if (detail::offscreen()) context().wheelSteps += steps;
}

void scriptMouse(int x, int y, int buttons) {
  if (!detail::offscreen()) return;
  context().scriptedMouseX = x;
  context().scriptedMouseY = y;
  // Keeps the bits that are set now and were clear before. Going from 1 to 3 gives 2, which adds a
  // right press and no second left press.
  const int pressed = buttons & ~context().scriptedButtons;
  context().presses.left += pressed & 1;
  context().presses.right += (pressed >> 1) & 1;
  context().scriptedButtons = buttons;
}

void scriptWindowSize(int width, int height) {
  if (!detail::offscreen() || width <= 0 || height <= 0) return;
  context().scriptedWindowWidth = width;
  context().scriptedWindowHeight = height;
}

void scriptDrop(const std::string& path) {
  if (detail::offscreen() && context().acceptDrops) context().droppedFiles.push_back(path);
}

void scriptClose() {
  if (detail::offscreen()) context().closing = true;
}

void setClock(std::int32_t ms) {
  if (detail::offscreen()) context().clockMs = ms;
}

std::int64_t sleptMs() { return context().sleptMs; }

}  // namespace kit
