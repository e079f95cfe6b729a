// Text in the 16-pixel Japanese font. Glyphs are rendered anti-aliased (blended) and copied
// onto the back buffer with their coverage as alpha.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/context.h"
#include "platform/kit.h"

namespace kit {

namespace {

// The rendered text, at most `maxWidth` pixels of it from the left.
void drawTextUpTo(int x, int y, std::uint32_t color, const std::string& text, int maxWidth) {
  auto& c = detail::context();
  // A width of 0 or less means the clip column lies at or left of the start, so nothing would
  // show.
  if (!detail::started() || text.empty() || maxWidth <= 0) return;
  const SDL_Color fg{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                     static_cast<Uint8>(color), 255};
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(c.font, text.c_str(), fg);
  if (!glyphs) return;
  if (SDL_Texture* texture = SDL_CreateTextureFromSurface(c.renderer, glyphs)) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The alpha modulation multiplies the glyph coverage. With blending off, the new texture keeps
    // its default of fully opaque.
    if (c.blendAlpha > 0) SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(c.blendAlpha));
    // Source and target rectangles share this width, so long text is cut off rather than squeezed.
    // Text 80 pixels wide drawn at x = 100 with right = 150 shows its first 50 columns, 100 to
    // 149.
    const int width = std::min(glyphs->w, maxWidth);
    const SDL_Rect part{0, 0, width, glyphs->h};
    const SDL_Rect where{x, y, width, glyphs->h};
    SDL_RenderCopy(c.renderer, texture, &part, &where);
    SDL_DestroyTexture(texture);
  }
  // The surface is released here whether or not the texture could be created.
  SDL_FreeSurface(glyphs);
}

}  // namespace

void drawText(int x, int y, std::uint32_t color, const std::string& text) {
  drawTextUpTo(x, y, color, text, std::numeric_limits<int>::max());
}

void drawTextClipped(int x, int y, std::uint32_t color, const std::string& text, int right) {
  drawTextUpTo(x, y, color, text, right - x);
}

int textWidth(const std::string& text) {
  int width = 0;
  // The tests run left to right, so the font is touched only once the platform is started.
  if (!detail::started() || text.empty() || TTF_SizeUTF8(detail::context().font, text.c_str(), &width, nullptr) != 0)
    return 0;
  return width;
}

void drawTextF(int x, int y, std::uint32_t color, const char* format, ...) {
  if (!detail::started()) return;
  va_list args;
  va_start(args, format);
  va_list sizing;
  // vsnprintf uses up the list it is given, so the measuring pass works on a copy and `args` stays
  // intact for the real one.
  va_copy(sizing, args);
  const int length = std::vsnprintf(nullptr, 0, format, sizing);
  va_end(sizing);
  // A negative length is a formatting error and 0 is empty text; both draw nothing but still reach
  // va_end.
  if (length > 0) {
    // One extra byte for the terminator vsnprintf writes; the string built from the buffer leaves
    // it out.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    drawText(x, y, color, std::string(buffer.data(), static_cast<std::size_t>(length)));
  }
  va_end(args);
}

}  // namespace kit
