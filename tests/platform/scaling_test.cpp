// Showing the picture in a larger window: the viewport, the block copy into window surfaces
// of several sizes and formats, and the mouse mapped back through the offscreen back end.
#include "platform/scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Asks for 32 bits a pixel whatever the format, because the code below reads and writes each pixel
// as one 32-bit word. The returned pointer owns the surface and frees it with SDL_FreeSurface.
Surface makeSurface(int w, int h, Uint32 format) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
}

// Rows are found by pitch, which counts bytes and may exceed w * 4. Decoding through the surface's
// own format lets pixels of differently ordered formats compare as one colour; alpha is dropped.
std::uint32_t rgbAt(const SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(reinterpret_cast<const std::uint32_t*>(row)[x], s->format, &r, &g, &b);
  return kit::rgb(r, g, b);
}

TEST(Scaling, ViewportIsTheLargestWholeFactorCentred) {
  // For 1400 x 1000 both sides hold the picture twice, leaving (1400 - 1280) / 2 = 60 and (1000 -
  // 960) / 2 = 20. At 1279 wide it fits only once, and 639 / 2 rounds down to 319. A window
  // smaller than the picture keeps factor 1, so its offsets go negative.
  const struct {
    int w, h;
    kit::Viewport expected;
  } cases[] = {
      {640, 480, {1, 0, 0}},      {1280, 960, {2, 0, 0}},   {1400, 1000, {2, 60, 20}},
      {1279, 960, {1, 319, 240}}, {2000, 960, {2, 360, 0}}, {1920, 1440, {3, 0, 0}},
      {600, 400, {1, -20, -40}},
  };
  for (const auto& c : cases) {
    const kit::Viewport v = kit::viewportFor(c.w, c.h);
    EXPECT_EQ(v.scale, c.expected.scale) << c.w << " x " << c.h;
    EXPECT_EQ(v.x, c.expected.x) << c.w << " x " << c.h;
    EXPECT_EQ(v.y, c.expected.y) << c.w << " x " << c.h;
  }
}

// Every window pixel is the picture pixel it lies over, or black outside the picture.
TEST(Scaling, EveryWindowPixelShowsThePicturePixelUnderIt) {
  Surface picture = makeSurface(kit::ScreenWidth, kit::ScreenHeight, SDL_PIXELFORMAT_RGB888);
  // The fixed seed repeats the same noise on each run. Noise makes a copy shifted by even one
  // pixel show up as many mismatches, which a flat picture would hide.
  std::mt19937 random(7);
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x)
      reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch)[x] =
          random() & 0xFFFFFF;

  const struct {
    int w, h;
    Uint32 format;
  } windows[] = {
      {640, 480, SDL_PIXELFORMAT_RGB888},    {1280, 960, SDL_PIXELFORMAT_RGB888},
      {1400, 1000, SDL_PIXELFORMAT_RGB888},  {1000, 700, SDL_PIXELFORMAT_RGB888},
      {1280, 960, SDL_PIXELFORMAT_ARGB8888}, {1930, 1450, SDL_PIXELFORMAT_BGR888},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(testing::Message() << w.w << " x " << w.h << " " << SDL_GetPixelFormatName(w.format));
    Surface window = makeSurface(w.w, w.h, w.format);
    // Without this fill, a border that showScaled never wrote might happen to be black already and
    // pass.
    SDL_FillRect(window.get(), nullptr, SDL_MapRGB(window->format, 1, 2, 3));  // stale content
    kit::detail::showScaled(picture.get(), window.get());
    const kit::Viewport v = kit::viewportFor(w.w, w.h);
    int wrong = 0;
    for (int y = 0; y < w.h; ++y) {
      for (int x = 0; x < w.w; ++x) {
        int px = x, py = y;
        // Changes px and py in place. Over the border they land outside the picture, where black
        // is expected.
        kit::detail::windowToPicture(v, px, py);
        const bool inside = px >= 0 && py >= 0 && px < kit::ScreenWidth && py < kit::ScreenHeight;
        wrong += rgbAt(window.get(), x, y) != (inside ? rgbAt(picture.get(), px, py) : 0u);
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(Scaling, ScriptedMouseIsMappedFromWindowToPicturePixels) {
  ASSERT_EQ(kit::startOffscreen(), 0);
  // 246 and 247 share picture pixel 123 at factor 2. Left of the viewport the division must round
  // down: (59 - 60) / 2 has to give -1, since truncating to 0 would claim a picture pixel.
  // Positions past the far edge are not clamped: (1340 - 60) / 2 = 640, one beyond the last
  // column.
  const struct {
    int windowW, windowH, mx, my, x, y;
  } cases[] = {
      {640, 480, 123, 45, 123, 45},      {1280, 960, 246, 90, 123, 45},     {1280, 960, 247, 91, 123, 45},
      {1280, 960, 1279, 959, 639, 479},  {1400, 1000, 60, 20, 0, 0},        {1400, 1000, 59, 19, -1, -1},
      {1400, 1000, 1340, 980, 640, 480}, {1400, 1000, 1339, 979, 639, 479},
  };
  for (const auto& c : cases) {
    kit::scriptWindowSize(c.windowW, c.windowH);
    kit::scriptMouse(c.mx, c.my, 0);
    int x = 0, y = 0;
    EXPECT_EQ(kit::mousePosition(x, y), 0);
    EXPECT_EQ(x, c.x) << c.windowW << " x " << c.windowH << " at " << c.mx << "," << c.my;
    EXPECT_EQ(y, c.y) << c.windowW << " x " << c.windowH << " at " << c.mx << "," << c.my;
  }
  kit::shutdown();
}

}  // namespace
