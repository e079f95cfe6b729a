// Reading the back buffer: single pixels for tests, whole images for a person to look at.
#include <cstdio>
#include <vector>

#include "platform/context.h"
#include "platform/kit.h"
#include "platform/png_writer.h"

namespace kit {
namespace {

using detail::context;

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The back buffer is 32-bit XRGB, so a pixel's low 24 bits are its packed colour.
std::uint32_t readPixel(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

}  // namespace

std::uint32_t pixel(int x, int y) {
  auto& c = context();
  if (!detail::started() || x < 0 || y < 0 || x >= ScreenWidth || y >= c.canvasHeight) return 0;
  SDL_RenderFlush(c.renderer);  // the renderer queues drawing until asked
  return readPixel(c.backBuffer, x, y);
}

int saveScreenshot(const std::string& path) {
  auto& c = context();
  if (!detail::started()) return -1;
  SDL_RenderFlush(c.renderer);
  if (!endsWith(path, ".png")) return SDL_SaveBMP(c.backBuffer, path.c_str()) == 0 ? 0 : -1;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(std::size_t{ScreenWidth} * c.canvasHeight * 3);
  for (int y = 0; y < c.canvasHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const std::uint32_t p = readPixel(c.backBuffer, x, y);
      rgb.push_back(static_cast<std::uint8_t>(p >> 16));
      rgb.push_back(static_cast<std::uint8_t>(p >> 8));
      rgb.push_back(static_cast<std::uint8_t>(p));
    }
  }
  return detail::writePng(path, ScreenWidth, c.canvasHeight, rgb) ? 0 : -1;
}

}  // namespace kit
