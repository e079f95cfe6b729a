#include "platform/scaling.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kit {

Viewport viewportFor(int windowWidth, int windowHeight, int canvasHeight) {
  Viewport view;
  const int fit = std::min(windowWidth / ScreenWidth, windowHeight / canvasHeight);
  view.scale = fit > 1 ? fit : 1;
  view.x = (windowWidth - ScreenWidth * view.scale) / 2;
  view.y = (windowHeight - canvasHeight * view.scale) / 2;
  return view;
}

namespace detail {
namespace {

// Rounds towards minus infinity, so the border left of or above the picture maps below 0.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Every source row widened once, then copied `scale` times: exact nearest-neighbour.
void copyBlocks(const SDL_Surface* picture, SDL_Surface* window, const Viewport& view) {
  const int s = view.scale;
  std::vector<std::uint32_t> row(static_cast<std::size_t>(picture->w) * s);
  for (int y = 0; y < picture->h; ++y) {
    const auto* source = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; ++x)
      for (int k = 0; k < s; ++k) row[static_cast<std::size_t>(x) * s + k] = source[x];
    for (int k = 0; k < s; ++k) {
      auto* target = static_cast<std::uint8_t*>(window->pixels) + (view.y + y * s + k) * window->pitch;
      std::memcpy(target + view.x * 4, row.data(), row.size() * 4);
    }
  }
}

}  // namespace

void showScaled(SDL_Surface* picture, SDL_Surface* window) {
  const Viewport view = viewportFor(window->w, window->h, picture->h);
  const int width = picture->w * view.scale;
  const int height = picture->h * view.scale;
  if (width != window->w || height != window->h)
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
  SDL_Rect target{view.x, view.y, width, height};
  const bool sameLayout =
      window->format->format == picture->format->format && window->format->BytesPerPixel == 4;
  // Scale 1 (also a window smaller than the picture, which SDL clips) and any other pixel
  // format go through SDL.
  if (view.scale == 1 || !sameLayout) {
    if (view.scale == 1) {
      SDL_BlitSurface(picture, nullptr, window, &target);
    } else {
      SDL_BlitScaled(picture, nullptr, window, &target);
    }
    return;
  }
  if (SDL_MUSTLOCK(window)) SDL_LockSurface(window);
  copyBlocks(picture, window, view);
  if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
}

void windowToPicture(const Viewport& view, int& x, int& y) {
  x = floorDiv(x - view.x, view.scale);
  y = floorDiv(y - view.y, view.scale);
}

}  // namespace detail
}  // namespace kit
