// The help panel: two white fills blended at 128 over the screen, then black texts.
#include "app/help_panel.h"

#include <cstdlib>

#include "screen_fixture.h"

namespace {

// One fill of white at opacity 128 over a channel value.
int blendWhite(int channel) { return channel + (255 - channel) * 128 / 255; }

struct Probe {
  int x, y;
  int layers;  // white fills over this pixel: 0 outside, 1 in the frame, 2 inside
};

using HelpPanelTest = ScreenTest;

TEST_F(HelpPanelTest, PanelBlendsWhiteOnceInTheFrameAndTwiceInside) {
  const Probe probes[] = {
      // over black: the left edge, the top edge and the right edge of the frame
      {24, 300, 0},
      {25, 300, 1},
      {29, 300, 1},
      {30, 300, 2},
      {470, 49, 0},
      {470, 50, 1},
      {470, 54, 1},
      {470, 55, 2},
      {609, 100, 2},
      {610, 100, 1},
      {614, 100, 1},
      {615, 100, 0},
      {470, 424, 2},
      {470, 425, 1},
      {470, 429, 1},
      {470, 430, 0},
      // over the well's grey cells and a red blob
      {60, 420, 2},
      {60, 427, 1},
      {60, 440, 0},
  };
  GameState& g = app.game;
  g.board.at(1, 5) = Red;
  const Point blob = wellCellCentre(1, 5);
  redraw();
  std::vector<std::uint32_t> background;
  for (const Probe& p : probes) background.push_back(kit::pixel(p.x, p.y));
  const std::uint32_t redBackground = kit::pixel(blob.x, blob.y);
  EXPECT_EQ(background[0], 0x000000u);
  EXPECT_EQ(background[16], 0x888888u);
  EXPECT_EQ(redBackground, 0xFF0000u);

  app.settings.helpVisible = true;
  redraw();
  for (std::size_t i = 0; i < std::size(probes); ++i) {
    const Probe& p = probes[i];
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    for (int shift : {16, 8, 0}) {
      int expected = (background[i] >> shift) & 0xFF;
      for (int l = 0; l < p.layers; ++l) expected = blendWhite(expected);
      const int actual = (kit::pixel(p.x, p.y) >> shift) & 0xFF;
      EXPECT_LE(std::abs(actual - expected), 2) << "channel shift " << shift << " got " << actual;
    }
  }
  const std::uint32_t pinkish = kit::pixel(blob.x, blob.y);
  EXPECT_EQ(pinkish >> 16, 255u);
  EXPECT_NEAR(static_cast<int>(pinkish & 0xFF), blendWhite(blendWhite(0)), 2);
}

TEST_F(HelpPanelTest, BlendingIsOffAfterThePanel) {
  drawHelpPanel();
  kit::drawRect(0, 440, 10, 450, 0x123456, true);
  EXPECT_EQ(kit::pixel(5, 445), 0x123456u);

  app.settings.helpVisible = true;
  redraw();
  kit::drawRect(0, 440, 10, 450, 0x654321, true);
  EXPECT_EQ(kit::pixel(5, 445), 0x654321u);
}

TEST_F(HelpPanelTest, TextsAreBlackOnThePanelAndTheReminderStaysClear) {
  app.settings.helpVisible = true;
  redraw();
  struct Box {
    int x, y, width;
  };
  // Title, first and last key rows (key and description), the two hints.
  const Box texts[] = {{60, 70, 60},    {80, 90, 60},   {170, 90, 40}, {80, 340, 40},
                       {170, 340, 120}, {80, 370, 300}, {80, 390, 200}};
  for (const Box& b : texts) {
    SCOPED_TRACE(testing::Message() << b.x << "," << b.y);
    int dark = 0;
    for (int y = b.y; y < b.y + 16; ++y)
      for (int x = b.x; x < b.x + b.width; ++x) dark += kit::pixel(x, y) == 0x000000u;
    EXPECT_GT(dark, 10);
  }
  // The gap between the last two key rows is text-free.
  int darkInGap = 0;
  for (int y = 326; y < 340; ++y)
    for (int x = 80; x < 300; ++x) darkInGap += kit::pixel(x, y) == 0x000000u;
  EXPECT_EQ(darkInGap, 0);
  // "[F1]:Help" and the move counter sit above the panel, unblended white.
  bool reminderWhite = false;
  for (int y = 5; y < 21; ++y)
    for (int x = 540; x < 620; ++x) reminderWhite |= kit::pixel(x, y) == 0xFFFFFFu;
  EXPECT_TRUE(reminderWhite);
}

}  // namespace
