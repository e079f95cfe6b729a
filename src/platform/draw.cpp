// Drawing primitives into the back buffer, in packed 0xRRGGBB colours.
#include <SDL2_gfxPrimitives.h>

#include <algorithm>

#include "platform/context.h"
#include "platform/kit.h"

namespace kit {
namespace {

using detail::context;

struct Rgba {
  Uint8 r, g, b, a;
};

// The colour with the opacity of the current blend mode (255 when blending is off).
Rgba withOpacity(std::uint32_t color) {
  const int alpha = context().blendAlpha;
  return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
          static_cast<Uint8>(alpha > 0 ? alpha : 255)};
}

void setDrawColor(std::uint32_t color) {
  auto* renderer = context().renderer;
  const Rgba c = withOpacity(color);
  SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

// SDL fills rectangles with streaming stores that bypass the cache: on some machines about
// 0.5 µs a row, over twenty times the plain writes of a 32-pixel cell row, and the well, the
// preview and the slots are thousands of such rows every frame (most of a frame's drawing
// time). Opaque fills are written straight into the back buffer instead, clipped as SDL clips
// them, after the drawing queued before them has run.
void fillOpaque(const SDL_Rect& rect, std::uint32_t color) {
  auto& c = context();
  SDL_Rect clipped;
  if (!SDL_IntersectRect(&rect, &c.backBuffer->clip_rect, &clipped)) return;
  SDL_RenderFlush(c.renderer);
  const Rgba rgba = withOpacity(color);
  const Uint32 pixel = SDL_MapRGB(c.backBuffer->format, rgba.r, rgba.g, rgba.b);
  auto* row = static_cast<Uint8*>(c.backBuffer->pixels) + clipped.y * c.backBuffer->pitch;
  for (int y = 0; y < clipped.h; ++y, row += c.backBuffer->pitch)
    std::fill_n(reinterpret_cast<Uint32*>(row) + clipped.x, clipped.w, pixel);
}

// SDL2_gfx takes 16-bit coordinates; anything beyond is far off the 640 x 480 screen.
Sint16 coord(int v) { return static_cast<Sint16>(std::clamp(v, -32768, 32767)); }

}  // namespace

void setBlend(int alpha) { context().blendAlpha = std::clamp(alpha, 0, 255); }

void drawRect(int x1, int y1, int x2, int y2, std::uint32_t color, bool fill) {
  if (!detail::started() || x2 <= x1 || y2 <= y1) return;
  const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
  if (fill && context().blendAlpha == 0) {
    fillOpaque(rect, color);
    return;
  }
  setDrawColor(color);
  if (fill) {
    SDL_RenderFillRect(context().renderer, &rect);
  } else {
    SDL_RenderDrawRect(context().renderer, &rect);
  }
}

void fillEllipse(int cx, int cy, int rx, int ry, std::uint32_t color) {
  if (!detail::started()) return;
  const Rgba c = withOpacity(color);
  filledEllipseRGBA(context().renderer, coord(cx), coord(cy), coord(rx), coord(ry), c.r, c.g, c.b, c.a);
}

void drawLine(int x1, int y1, int x2, int y2, std::uint32_t color, int thickness) {
  if (!detail::started()) return;
  const Rgba c = withOpacity(color);
  thickLineRGBA(context().renderer, coord(x1), coord(y1), coord(x2), coord(y2),
                static_cast<Uint8>(std::clamp(thickness, 1, 255)), c.r, c.g, c.b, c.a);
}

void fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, std::uint32_t color) {
  if (!detail::started()) return;
  const Rgba c = withOpacity(color);
  filledTrigonRGBA(context().renderer, coord(x1), coord(y1), coord(x2), coord(y2), coord(x3), coord(y3), c.r,
                   c.g, c.b, c.a);
}

}  // namespace kit
