// The placements overlay (A key): labels from the game's own analysis in the columns where
// the axis blobs land, the compact scores, and the screen back as it was once it is hidden.
#include "app/placement_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/frame_update.h"
#include "screen_fixture.h"

namespace {

TEST(CompactScore, FitsFourCharactersRoundingDown) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},          {40, "40"},         {999, "999"},     {1000, "1.0k"},      {1299, "1.2k"},
      {9999, "9.9k"},    {10000, "10k"},     {123456, "123k"}, {999999, "999k"},    {1000000, "1.0M"},
      {4567890, "4.5M"}, {12345678, "12M"},
  };
  for (const auto& [score, text] : cases) EXPECT_EQ(compactScore(score), text) << score;
}

// Three reds in column 1: every placement of a red pair that touches them fires five reds
// (100 points).
Board threeRedsInColumnOne() {
  Board b;
  initBoard(b);
  for (int y = 1; y <= 3; ++y) b.at(1, y) = Red;
  return b;
}

TEST(OverlayLabels, EachFiringPlacementStandsInItsAxisColumnFromTheLandingCellUp) {
  const std::vector<OverlayLabel> labels = overlayLabels(threeRedsInColumnOne(), Red, Red);
  struct Expected {
    int column, row;
    const char* chainText;
  };
  // Ranked as analyse ranks them (equal scores and chains: table order Down, Right, Up, Left).
  const Expected expected[] = {
      {1, 4, "↓1"}, {2, 1, "↓1"}, {1, 5, "→1"}, {2, 2, "→1"},
      {1, 6, "↑1"}, {2, 3, "↑1"}, {2, 4, "←1"}, {3, 1, "←1"},
  };
  ASSERT_EQ(labels.size(), std::size(expected));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(labels[i].column, expected[i].column);
    EXPECT_EQ(labels[i].row, expected[i].row);
    EXPECT_EQ(labels[i].chainText, expected[i].chainText);
    EXPECT_EQ(labels[i].scoreText, "100");
  }
}

TEST(OverlayLabels, NothingFiresNothingShows) {
  EXPECT_TRUE(overlayLabels(threeRedsInColumnOne(), Blue, Green).empty());
}

class PlacementOverlayScreenTest : public ScreenTest {
 protected:
  static std::vector<std::uint32_t> screen() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kit::ScreenHeight; ++y)
      for (int x = 0; x < kit::ScreenWidth; ++x) pixels.push_back(kit::pixel(x, y));
    return pixels;
  }

  void pressA() {
    kit::scriptKey(Key::A, true);
    sampleInput(app.input);
    frameUpdate(app);
    kit::scriptKey(Key::A, false);
    sampleInput(app.input);
  }

  // Pixels of a well cell that are neither its grey nor its outline.
  static int labelPixels(int column, int row) {
    const Point c = wellCellCorner(column, row);
    return pixelsOtherThan(c.x + 1, c.y + 1, c.x + 31, c.y + 31, 0x888888);
  }

  // With TOKOKUPURO_OVERLAY_SHOT=FILE.png the test keeps its picture to look at.
  static void keepShot() {
    if (const char* out = std::getenv("TOKOKUPURO_OVERLAY_SHOT")) {
      ASSERT_EQ(kit::saveScreenshot(out), 0);
    }
  }
};

TEST_F(PlacementOverlayScreenTest, TheKeyShowsLabelsThatFollowTheBoardAndHidesThemAgain) {
  GameState& g = app.game;
  g.board = threeRedsInColumnOne();
  g.sequence[0] = g.sequence[1] = Red;
  updatePreview(g);
  frameUpdate(app);  // the controls as a frame leaves them
  redraw();
  const std::vector<std::uint32_t> without = screen();
  ASSERT_EQ(labelPixels(3, 1), 0);

  pressA();
  redraw();
  keepShot();
  EXPECT_GT(labelPixels(3, 1), 0) << "the ← label of column 3";
  EXPECT_GT(labelPixels(1, 6), 0);
  EXPECT_EQ(labelPixels(1, 7), 0);

  // Reds in column 6 instead: the labels move with the board at once.
  g.board = Board{};
  initBoard(g.board);
  for (int y = 1; y <= 3; ++y) g.board.at(6, y) = Red;
  redraw();
  EXPECT_EQ(labelPixels(3, 1), 0);
  EXPECT_GT(labelPixels(5, 1), 0) << "the → label of column 5";

  // A chain playing hides them; so does the key.
  g.stepState = VanishWait;
  g.stepTimer = 100;
  redraw();
  EXPECT_EQ(labelPixels(5, 1), 0);
  g.stepState = Control;
  g.board = threeRedsInColumnOne();
  pressA();
  redraw();
  const std::vector<std::uint32_t> after = screen();
  const auto differing = std::mismatch(after.begin(), after.end(), without.begin());
  EXPECT_TRUE(differing.first == after.end())
      << "first difference at (" << (differing.first - after.begin()) % kit::ScreenWidth << ", "
      << (differing.first - after.begin()) / kit::ScreenWidth << ")";
}

}  // namespace
