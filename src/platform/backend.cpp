// Start, shut-down and the per-frame calls of both back ends.
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/context.h"
#include "platform/font_lookup.h"
#include "platform/kit.h"
#include "platform/scaling.h"

namespace kit {
namespace {

using detail::Backend;
using detail::context;

constexpr int FontPixels = 16;
constexpr const char* FontPackage = "fonts-ipafont-gothic";

// Looked up once: fontconfig scans are slow, and the answer does not change while we run.
const std::vector<std::string>& fontCandidates() {
  static const std::vector<std::string> candidates = detail::japaneseFontCandidates();
  return candidates;
}

TTF_Font* openJapaneseFont() {
  for (const auto& file : fontCandidates()) {
    if (TTF_Font* font = TTF_OpenFont(file.c_str(), FontPixels)) return font;
  }
  std::fprintf(stderr,
               "No usable Japanese font was found through fontconfig (IPA Gothic preferred).\n"
               "Install the Debian package %s (apt-get install %s).\n",
               FontPackage, FontPackage);
  return nullptr;
}

void freeBackBuffer() {
  auto& c = context();
  if (c.renderer) SDL_DestroyRenderer(c.renderer);
  if (c.backBuffer) SDL_FreeSurface(c.backBuffer);
  c.renderer = nullptr;
  c.backBuffer = nullptr;
}

// A black 640 x `height` back buffer and its software renderer in place of those before,
// which stay when the new ones cannot be made.
bool createBackBuffer(int height) {
  auto& c = context();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, height, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "Cannot create the back buffer: %s\n", SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return false;
  }
  freeBackBuffer();
  c.backBuffer = surface;
  c.renderer = renderer;
  SDL_SetSurfaceBlendMode(c.backBuffer, SDL_BLENDMODE_NONE);
  c.canvasHeight = height;
  return true;
}

// The font, the back buffer and its software renderer: what both back ends share.
bool openDrawing() {
  auto& c = context();
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "Cannot start the font renderer: %s\n", TTF_GetError());
    return false;
  }
  c.font = openJapaneseFont();
  if (!c.font) return false;
  return createBackBuffer(ScreenHeight);
}

void closeDrawing() {
  auto& c = context();
  freeBackBuffer();
  if (c.font) TTF_CloseFont(c.font);
  if (TTF_WasInit()) TTF_Quit();
}

// SDL falls back to its invisible drivers when there is no display; a window nobody can see
// is no window, unless SDL_VIDEODRIVER asked for one of them by name.
bool onRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  if (SDL_getenv("SDL_VIDEODRIVER")) return true;
  return SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

// The display the environment names, as "DISPLAY=:0", or empty when it names none.
std::string namedDisplay() {
  std::string named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = SDL_getenv(name);
    if (!value || !*value) continue;
    named += (named.empty() ? "" : ", ") + std::string(name) + "=" + value;
  }
  return named;
}

// Says what failed: a display that is named but cannot be reached (a busy or stopped server)
// is another fault than no display named at all.
void reportNoDisplay(bool videoStarted) {
  const std::string named = namedDisplay();
  const std::string reason =
      videoStarted ? std::string("only SDL's invisible '") + SDL_GetCurrentVideoDriver() + "' driver started"
                   : SDL_GetError();
  if (named.empty()) {
    std::fprintf(
        stderr, "Cannot open the window: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): %s\n",
        reason.c_str());
  } else {
    std::fprintf(stderr, "Cannot open the window: the display could not be reached (%s): %s\n", named.c_str(),
                 reason.c_str());
  }
}

}  // namespace

int startWindow(const char* title, int scale) {
  if (detail::started() || scale < 1) return -1;
  auto& c = context();
  if (!openDrawing()) {
    closeDrawing();
    c = {};
    return -1;
  }
  const bool videoStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (!videoStarted || !onRealDisplay()) {
    reportNoDisplay(videoStarted);
    if (videoStarted) SDL_Quit();
    closeDrawing();
    c = {};
    return -1;
  }
  // Nothing in the loop waits for focus, so the window keeps running while inactive; this
  // also keeps SDL from minimising it when focus moves elsewhere.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Frames are drawn in software and copied to the window surface. Without this SDL first
  // loads OpenGL (and, on a display without a GPU, a whole software GL stack) only to see
  // whether a texture could carry that copy, and unloads it again with memory still held.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  c.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * scale,
                              ScreenHeight * scale, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (c.window) SDL_SetWindowMinimumSize(c.window, ScreenWidth, ScreenHeight);
  if (!c.window || !SDL_GetWindowSurface(c.window)) {
    std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
    if (c.window) SDL_DestroyWindow(c.window);
    closeDrawing();
    SDL_Quit();
    c = {};
    return -1;
  }
  c.backend = Backend::Window;
  return 0;
}

int startOffscreen() {
  if (detail::started()) return -1;
  auto& c = context();
  if (!openDrawing()) {
    closeDrawing();
    c = {};
    return -1;
  }
  c.backend = Backend::Offscreen;
  c.acceptDrops = true;
  return 0;
}

void shutdown() {
  auto& c = context();
  if (!detail::started()) return;
  closeDrawing();
  if (c.window) {
    SDL_DestroyWindow(c.window);
    SDL_Quit();
  }
  c = {};
}

bool isOffscreen() { return detail::offscreen(); }

int selectBackBuffer() {
  if (!detail::started()) return -1;
  return SDL_SetRenderTarget(context().renderer, nullptr) == 0 ? 0 : -1;
}

void acceptDroppedFiles(bool on) {
  if (detail::started()) context().acceptDrops = on;
}

int setCanvasHeight(int height) {
  auto& c = context();
  if (!detail::started() || height < ScreenHeight || height > MaxCanvasHeight) return -1;
  if (height == c.canvasHeight) return 0;
  int width = c.scriptedWindowWidth;
  int windowHeight = c.scriptedWindowHeight;
  if (c.window) SDL_GetWindowSize(c.window, &width, &windowHeight);
  const int scale = viewportFor(width, windowHeight, c.canvasHeight).scale;
  if (!createBackBuffer(height)) return -1;
  if (c.window) {
    // A window grown past the bottom of its display would be cut to fit, at a smaller scale;
    // it moves up first, as far as the display's top.
    const int newHeight = height * scale;
    int x = 0, y = 0;
    SDL_GetWindowPosition(c.window, &x, &y);
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(c.window);
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 && y + newHeight > usable.y + usable.h)
      SDL_SetWindowPosition(c.window, x, std::max(usable.y, usable.y + usable.h - newHeight));
    SDL_SetWindowMinimumSize(c.window, ScreenWidth, height);
    SDL_SetWindowSize(c.window, ScreenWidth * scale, newHeight);
  } else {
    c.scriptedWindowWidth = ScreenWidth * scale;
    c.scriptedWindowHeight = height * scale;
  }
  return 0;
}

int canvasHeight() { return context().canvasHeight; }

int pumpMessages() {
  auto& c = context();
  if (!detail::started()) return -1;
  if (c.backend == Backend::Window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT: c.closing = true; break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) c.closing = true;
          break;
        case SDL_MOUSEWHEEL:
          c.wheelSteps += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
          break;
        case SDL_KEYDOWN:
          if (event.key.repeat == 0)
            if (const int code = directInputCode(event.key.keysym.scancode)) ++c.presses.keys[code];
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (event.button.button == SDL_BUTTON_LEFT) ++c.presses.left;
          if (event.button.button == SDL_BUTTON_RIGHT) ++c.presses.right;
          break;
        case SDL_DROPFILE:
          if (c.acceptDrops) c.droppedFiles.emplace_back(event.drop.file);
          SDL_free(event.drop.file);
          break;
        default: break;
      }
    }
  }
  return c.closing ? -1 : 0;
}

int clearScreen() {
  auto& c = context();
  if (!detail::started()) return -1;
  SDL_SetRenderDrawBlendMode(c.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
  return SDL_RenderClear(c.renderer) == 0 ? 0 : -1;
}

void present() {
  auto& c = context();
  if (!detail::started()) return;
  SDL_RenderPresent(c.renderer);  // runs the queued drawing into the back buffer
  if (c.backend != Backend::Window) return;
  SDL_Surface* shown = SDL_GetWindowSurface(c.window);
  if (!shown) return;
  detail::showScaled(c.backBuffer, shown);
  SDL_UpdateWindowSurface(c.window);
}

}  // namespace kit
