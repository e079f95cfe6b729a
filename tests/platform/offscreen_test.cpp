// The offscreen back end: drawing read back pixel by pixel, scripted input, clock and sleep,
// dropped files, screenshots, and what every call does before anything is started.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/input_state.h"
#include "platform/kit.h"

namespace {

// Colours are 0xRRGGBB, the same form that pixel() returns, so the two can be compared directly.
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

// Gives each test a running offscreen kit with a selected, black back buffer. Shutting down
// afterwards matters because a second start while one is running returns -1, which would fail the
// next SetUp.
class Offscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(kit::startOffscreen(), 0);
    ASSERT_EQ(kit::selectBackBuffer(), 0);
    ASSERT_EQ(kit::clearScreen(), 0);
  }
  void TearDown() override { kit::shutdown(); }
};

// Takes x2 and y2 as excluded, like drawRect, so the same four numbers describe a rectangle both
// when it is drawn and when it is counted.
int pixelsOtherThan(int x1, int y1, int x2, int y2, std::uint32_t background) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += kit::pixel(x, y) != background;
  return n;
}

// Shift 16 gives red, 8 green and 0 blue: 0x3A5C7E with shift 8 yields 0x5C.
int channel(std::uint32_t color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

// A plain TEST, since the fixture would start the kit. It depends on earlier tests having shut
// theirs down, which the first assertion checks.
TEST(KitNotStarted, EveryCallIsSafeAndReportsFailure) {
  ASSERT_FALSE(kit::isOffscreen());
  EXPECT_EQ(kit::pumpMessages(), -1);
  EXPECT_EQ(kit::clearScreen(), -1);
  EXPECT_EQ(kit::selectBackBuffer(), -1);
  kit::drawRect(0, 0, 10, 10, White, true);
  kit::fillEllipse(5, 5, 3, 3, White);
  kit::drawLine(0, 0, 9, 9, White, 3);
  kit::fillTriangle(0, 0, 9, 0, 5, 5, White);
  kit::drawText(0, 0, White, "text");
  kit::drawTextF(0, 0, White, "%d", 1);
  kit::present();
  std::uint8_t keys[256];
  // A nonzero start value shows that readKeys clears the array even when nothing is running. The
  // mouse coordinates below start at 0 and must become -1 for the same reason.
  keys[Key::Z] = 7;
  kit::readKeys(keys);
  EXPECT_EQ(keys[Key::Z], 0);
  int x = 0, y = 0;
  EXPECT_EQ(kit::mousePosition(x, y), -1);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  EXPECT_EQ(kit::mouseButtons(), 0);
  EXPECT_EQ(kit::millis(), 0);
  kit::sleepMs(5);
  kit::scriptDrop("ignored.rep");
  EXPECT_FALSE(kit::takeDroppedFile().has_value());
  EXPECT_EQ(kit::pixel(0, 0), 0u);
  EXPECT_EQ(kit::saveScreenshot("never-written.bmp"), -1);
  EXPECT_FALSE(std::filesystem::exists("never-written.bmp"));
}

TEST_F(Offscreen, StartsOnceAndReportsItsBackEnd) {
  EXPECT_TRUE(kit::isOffscreen());
  // The refused second start must leave the running screen usable, as the calls after it show.
  EXPECT_EQ(kit::startOffscreen(), -1);
  EXPECT_EQ(kit::pumpMessages(), 0);
  EXPECT_EQ(kit::pixel(320, 240), Black);
}

TEST_F(Offscreen, RectanglesExcludeRightColumnAndBottomRowSoCellsTile) {
  // A 3 x 3 block of 32-pixel cells in two alternating colours, as the well is drawn.
  const std::uint32_t colors[2] = {0x888888, 0x444444};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int left = 50 + 32 * col, top = 18 + 32 * row;
      kit::drawRect(left, top, left + 32, top + 32, colors[(row + col) % 2], true);
    }
  // Read back only after all nine cells are drawn, so a cell that spilled into a neighbour's first
  // or last row or column would show. The cell at left 50 owns columns 50 to 81, and the next
  // begins at 82.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int left = 50 + 32 * col, top = 18 + 32 * row;
      const std::uint32_t own = colors[(row + col) % 2];
      EXPECT_EQ(kit::pixel(left, top), own);
      EXPECT_EQ(kit::pixel(left + 31, top + 31), own);
    }
  EXPECT_EQ(kit::pixel(49, 18), Black);
  EXPECT_EQ(kit::pixel(50 + 96, 18), Black);
  EXPECT_EQ(kit::pixel(50, 18 + 96), Black);

  // The outline is the border of the same rectangle.
  kit::drawRect(50, 18, 82, 50, 0x222222, false);
  // The four corners and a point on the top and left edges. The last column is 81 and the last row
  // 49, one less than the coordinates passed in.
  for (auto [x, y] : {std::pair{50, 18}, {81, 18}, {50, 49}, {81, 49}, {66, 18}, {50, 33}})
    EXPECT_EQ(kit::pixel(x, y), 0x222222u) << x << "," << y;
  EXPECT_EQ(kit::pixel(51, 19), colors[0]);
  EXPECT_EQ(kit::pixel(82, 18), colors[1]);  // the next cell keeps its own left column
  EXPECT_EQ(kit::pixel(50, 50), colors[1]);
}

TEST_F(Offscreen, FilledRectanglesAreCutAtTheScreenEdges) {
  struct Case {
    int x1, y1, x2, y2;
    int shownX1, shownY1, shownX2, shownY2;  // the part on screen; empty when x1 == x2
  };
  // Covers overlap at the corners, a one-row strip wider than the screen, an exact fit, rectangles
  // wholly outside, zero width, and reversed x coordinates, which draw nothing.
  const Case cases[] = {
      {-20, -10, 30, 40, 0, 0, 30, 40},      {600, 450, 700, 500, 600, 450, 640, 480},
      {-5, 100, 645, 101, 0, 100, 640, 101}, {0, 0, 640, 480, 0, 0, 640, 480},
      {-100, -100, -50, -50, 0, 0, 0, 0},    {640, 0, 700, 480, 0, 0, 0, 0},
      {100, 100, 100, 200, 0, 0, 0, 0},      {200, 200, 150, 250, 0, 0, 0, 0},
  };
  constexpr std::uint32_t Fill = 0x3A5C7E;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    ASSERT_EQ(kit::clearScreen(), 0);
    kit::drawRect(c.x1, c.y1, c.x2, c.y2, Fill, true);
    // For 600,450 to 700,500 the visible part is 40 by 30, or 1200 pixels. That count over the
    // whole screen, together with a fully filled visible part, leaves no room for a stray pixel
    // elsewhere.
    const int shown = (c.shownX2 - c.shownX1) * (c.shownY2 - c.shownY1);
    EXPECT_EQ(pixelsOtherThan(0, 0, kit::ScreenWidth, kit::ScreenHeight, Black), shown);
    if (shown == 0) continue;
    EXPECT_EQ(pixelsOtherThan(c.shownX1, c.shownY1, c.shownX2, c.shownY2, Fill), 0);
  }
}

TEST_F(Offscreen, FilledRectanglesKeepTheirPlaceAmongOtherDrawing) {
  kit::fillEllipse(100, 100, 15, 15, 0xFF0000);
  kit::drawRect(100, 80, 120, 120, 0x00FF00, true);  // covers the circle's right half
  kit::drawRect(100, 80, 120, 120, White, false);    // the outline goes on top
  // The blend level stays in force for later drawing until it is set back to 0.
  kit::setBlend(128);
  kit::drawRect(110, 90, 130, 110, White, true);  // blended over the green
  kit::setBlend(0);
  EXPECT_EQ(kit::pixel(95, 100), 0xFF0000u);
  EXPECT_EQ(kit::pixel(105, 100), 0x00FF00u);
  EXPECT_EQ(kit::pixel(100, 100), White);
  EXPECT_EQ(kit::pixel(119, 85), White);
  // This point lies where the blended square overlaps the green one. White at 128/255 leaves green
  // at 255 and lifts red from 0 to about 128, above the 0x70 limit.
  const std::uint32_t mixed = kit::pixel(115, 100);
  EXPECT_NE(mixed, 0x00FF00u);
  EXPECT_GT(channel(mixed, 8), 0xF0);
  EXPECT_GT(channel(mixed, 16), 0x70);
}

TEST_F(Offscreen, EllipseLineAndTriangleCoverTheirShapes) {
  // With radius 15, the points 14 away are filled and the one 17 away is not. The corner point is
  // 13 off on both axes, and 169 + 169 = 338 exceeds 15 squared, 225.
  kit::fillEllipse(100, 100, 15, 15, 0xFF0000);
  EXPECT_EQ(kit::pixel(100, 100), 0xFF0000u);
  EXPECT_EQ(kit::pixel(114, 100), 0xFF0000u);
  EXPECT_EQ(kit::pixel(100, 86), 0xFF0000u);
  EXPECT_EQ(kit::pixel(117, 100), Black);
  EXPECT_EQ(kit::pixel(113, 113), Black);  // outside the circle, inside its square

  kit::drawLine(200, 100, 260, 100, 0x00FF00, 3);
  // A width of 3 covers the line's own row and one on each side.
  for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(kit::pixel(230, 100 + dy), 0x00FF00u) << dy;
  EXPECT_EQ(kit::pixel(230, 104), Black);
  kit::drawLine(300, 100, 324, 124, 0x00FF00, 3);
  EXPECT_EQ(kit::pixel(312, 112), 0x00FF00u);

  // The triangle points downwards with its tip at (406,107). The two black samples lie below the
  // tip and beside the slanting left edge.
  kit::fillTriangle(400, 100, 412, 100, 406, 107, 0x0000FF);
  EXPECT_EQ(kit::pixel(406, 102), 0x0000FFu);
  EXPECT_EQ(kit::pixel(406, 110), Black);
  EXPECT_EQ(kit::pixel(400, 106), Black);
}

TEST_F(Offscreen, TextDrawsNearItsTopLeftCornerAndFormatsLikePrintf) {
  kit::drawText(60, 70, White, "操作一覧");
  // Four glyphs of 16 pixels each make a box 64 wide, and 20 rows allow for the height. The
  // full-screen count below must equal this one, so nothing may be drawn outside the box.
  const int inside = pixelsOtherThan(60, 70, 60 + 4 * 16, 70 + 20, Black);
  EXPECT_GT(inside, 40);
  EXPECT_EQ(pixelsOtherThan(0, 0, 640, 480, Black), inside);
  EXPECT_GT(pixelsOtherThan(60 + 3 * 16, 70, 60 + 4 * 16, 70 + 20, Black), 0);  // the fourth glyph
  // At least one pixel must reach full white; glyphs made only of partly covered pixels would
  // fail.
  bool fullyCovered = false;
  for (int y = 70; y < 90; ++y)
    for (int x = 60; x < 124; ++x) fullyCovered |= kit::pixel(x, y) == White;
  EXPECT_TRUE(fullyCovered);

  kit::drawText(0, 200, White, "59.9 12");
  kit::drawTextF(0, 300, White, "%.1f %d", 59.94, 12);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(kit::pixel(x, 200 + y), kit::pixel(x, 300 + y)) << x << "," << y;
  // Without this, two blank areas would pass the pixel comparison above.
  EXPECT_GT(pixelsOtherThan(0, 300, 80, 320, Black), 0);
}

TEST_F(Offscreen, BlendingAt128MixesAboutHalfAndZeroSwitchesItOff) {
  kit::setBlend(128);
  kit::drawRect(0, 0, 100, 100, White, true);
  kit::drawRect(10, 10, 90, 90, White, true);
  kit::drawRect(200, 0, 300, 100, 0xFF0000, true);
  kit::setBlend(0);
  // Drawn with blending off, so the red that follows mixes with exactly 0x80 in each channel.
  kit::drawRect(0, 200, 100, 300, 0x808080, true);
  kit::setBlend(128);
  kit::drawRect(0, 200, 100, 300, 0xFF0000, true);
  kit::setBlend(0);
  kit::drawRect(300, 300, 310, 310, 0x123456, true);

  // Allows one step either way for rounding in the blend.
  auto near = [](int value, int expected) { return std::abs(value - expected) <= 1; };
  const std::uint32_t half = kit::pixel(5, 5);  // white at 128/255 over black
  const std::uint32_t threeQuarters = kit::pixel(50, 50);
  for (int shift : {0, 8, 16}) {
    EXPECT_TRUE(near(channel(half, shift), 128)) << std::hex << half;
    // The second white layer covers about half of what was left: 128 + 127 * 127 / 255 = 191.
    EXPECT_TRUE(near(channel(threeQuarters, shift), 128 + 127 * 127 / 255)) << std::hex << threeQuarters;
  }
  const std::uint32_t redOverGrey = kit::pixel(50, 250);
  // Red becomes (255 * 128 + 128 * 127) / 255 = 191, while green keeps only the grey's share, 128
  // * 127 / 255 = 63.
  EXPECT_TRUE(near(channel(redOverGrey, 16), (255 * 128 + 128 * 127) / 255)) << std::hex << redOverGrey;
  EXPECT_TRUE(near(channel(redOverGrey, 8), 128 * 127 / 255)) << std::hex << redOverGrey;
  EXPECT_EQ(kit::pixel(305, 305), 0x123456u);  // opaque again
}

TEST_F(Offscreen, ScriptedKeysMouseClockAndSleep) {
  std::uint8_t keys[256];
  kit::scriptKey(Key::Z, true);
  kit::scriptKey(Key::Pad6, true);
  kit::readKeys(keys);
  // The array was not initialised, so readKeys has to write all 256 entries for this loop to pass.
  for (int k = 0; k < 256; ++k) EXPECT_EQ(keys[k], (k == Key::Z || k == Key::Pad6) ? 1 : 0) << k;
  kit::scriptKey(Key::Z, false);
  kit::readKeys(keys);
  EXPECT_EQ(keys[Key::Z], 0);

  kit::scriptMouse(123, 45, 3);
  int x = 0, y = 0;
  EXPECT_EQ(kit::mousePosition(x, y), 0);
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 45);
  EXPECT_EQ(kit::mouseButtons(), 3);

  kit::setClock(1000);
  kit::sleepMs(16);
  kit::sleepMs(0);
  // Zero and negative sleeps add nothing, so the total is 16 + 17 = 33.
  kit::sleepMs(-3);
  kit::sleepMs(17);
  EXPECT_EQ(kit::sleptMs(), 33);
  EXPECT_EQ(kit::millis(), 1000);  // the sleep is only recorded

  kit::scriptClose();
  EXPECT_NE(kit::pumpMessages(), 0);
  // The close request persists: a second pump still reports it.
  EXPECT_NE(kit::pumpMessages(), 0);
}

TEST_F(Offscreen, DroppedFilesComeBackMostRecentFirstAndClearEmptiesTheList) {
  EXPECT_FALSE(kit::takeDroppedFile().has_value());
  kit::scriptDrop("a.rep");
  kit::scriptDrop("b.rep");
  kit::scriptDrop("c.rep");
  EXPECT_EQ(kit::takeDroppedFile(), "c.rep");
  EXPECT_EQ(kit::takeDroppedFile(), "b.rep");
  // a.rep is still waiting at this point, so clearing has to discard an old entry as well as the
  // new one.
  kit::scriptDrop("d.rep");
  kit::clearDroppedFiles();
  EXPECT_FALSE(kit::takeDroppedFile().has_value());

  kit::acceptDroppedFiles(false);
  kit::scriptDrop("e.rep");
  EXPECT_FALSE(kit::takeDroppedFile().has_value());
}

TEST_F(Offscreen, ScreenshotsHoldTheBackBuffer) {
  kit::drawRect(10, 20, 30, 40, 0x3366CC, true);
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("kit_shot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);

  const auto bmp = (dir / "shot.bmp").string();
  ASSERT_EQ(kit::saveScreenshot(bmp), 0);
  SDL_Surface* loaded = SDL_LoadBMP(bmp.c_str());
  ASSERT_NE(loaded, nullptr);
  // Converted to four bytes per pixel, whatever depth the file was loaded with, so that the reader
  // below can fetch a pixel as one 32-bit value.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->w, 640);
  EXPECT_EQ(rgb->h, 480);
  // pitch counts bytes, so the row offset is added before the cast to 32-bit pixels. The mask
  // drops the unused top byte.
  auto at = [rgb](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgb->pixels) +
                                                  y * rgb->pitch)[x] &
           0xFFFFFFu;
  };
  EXPECT_EQ(at(10, 20), 0x3366CCu);
  EXPECT_EQ(at(30, 40), Black);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(loaded);

  const auto png = (dir / "shot.png").string();
  ASSERT_EQ(kit::saveScreenshot(png), 0);
  std::ifstream in(png, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // Raw 24-bit pixels alone take 640 * 480 * 3 = 921600 bytes, so a PNG that compressed this
  // mostly black picture would fail here.
  ASSERT_GT(bytes.size(), 640u * 480u * 3u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  // A PNG ends with the IEND chunk, whose four-letter type is followed by a four-byte checksum, so
  // the type starts eight bytes from the end.
  EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND");

  // The parent directory does not exist, and saving must report failure instead of creating it.
  EXPECT_EQ(kit::saveScreenshot((dir / "missing" / "shot.bmp").string()), -1);
  std::filesystem::remove_all(dir);
}

}  // namespace
