#pragma once
// The kit's one record of what is running: the back end, the back buffer with its software
// renderer, the font, the window and the input that the offscreen back end is scripted with.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit.h"

namespace kit::detail {

enum class Backend { None, Window, Offscreen };

struct Context {
  Backend backend = Backend::None;
  SDL_Window* window = nullptr;
  // Both back ends draw into this 640 x canvasHeight surface; the window shows it scaled to
  // its size.
  SDL_Surface* backBuffer = nullptr;
  int canvasHeight = ScreenHeight;
  SDL_Renderer* renderer = nullptr;
  TTF_Font* font = nullptr;
  int blendAlpha = 0;
  bool closing = false;
  bool acceptDrops = false;
  std::vector<std::string> droppedFiles;
  std::int64_t sleptMs = 0;
  Presses presses;  // since the program last took them

  // Offscreen input and clock.
  std::array<std::uint8_t, 256> scriptedKeys{};
  int scriptedMouseX = 0;
  int scriptedMouseY = 0;
  int scriptedButtons = 0;
  // Wheel notches since the program last took them: positive away from the user.
  int wheelSteps = 0;
  // The size of the window the scripted mouse moves in, which the picture is scaled to.
  int scriptedWindowWidth = 640;
  int scriptedWindowHeight = 480;
  std::int32_t clockMs = 0;
  std::optional<std::string> clipboard;
};

Context& context();
inline bool started() { return context().backend != Backend::None; }
inline bool offscreen() { return context().backend == Backend::Offscreen; }

}  // namespace kit::detail
