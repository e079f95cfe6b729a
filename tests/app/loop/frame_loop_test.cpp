// Whole frames through the offscreen back end, with stand-in update and draw steps.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "platform/kit.h"

namespace {

struct StepLog {
  int updates = 0;
  int draws = 0;
  // Draw counts start at 0 and only go up, so -1 never matches and the window stays open unless a
  // test sets a real count.
  int closeAfterDraws = -1;
  bool sawDownPressed = false;
};
StepLog steps;

void recordUpdate() {
  ++steps.updates;
  // Overwritten by every update, so it tells only about the latest frame.
  steps.sawDownPressed = theInput().pressed(Key::DownArrow);
}

void drawRedBackground() {
  ++steps.draws;
  kit::drawRect(0, 0, 640, 480, 0xFF0000, true);
  // The close is requested in the middle of a frame, which still finishes; with 5, the sixth frame
  // stops before its update.
  if (steps.draws == steps.closeAfterDraws) kit::scriptClose();
}

void drawNothing() { ++steps.draws; }

class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(kit::startOffscreen(), 0);
    // These objects are global and outlive a test, so counts and held keys would otherwise carry
    // over into the next one.
    steps = {};
    theInput() = {};
    theFrameRateMeter() = {};
  }
  void TearDown() override { kit::shutdown(); }
};

TEST_F(FrameLoop, FrameSamplesUpdatesDrawsThenShowsTheRateOnTop) {
  kit::scriptKey(Key::DownArrow, true);
  ASSERT_TRUE(runFrame({recordUpdate, drawRedBackground}));
  EXPECT_EQ(steps.updates, 1);
  EXPECT_EQ(steps.draws, 1);
  EXPECT_TRUE(steps.sawDownPressed);  // input is sampled before the update
  EXPECT_EQ(kit::pixel(600, 400), 0xFF0000u);
  // The red background covers this corner too, so white here means the rate was drawn after the
  // draw step.
  int white = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 40; ++x) white += kit::pixel(x, y) == 0xFFFFFF;
  EXPECT_GT(white, 0);
  EXPECT_EQ(theFrameRateMeter().windowFrames, 1);
  // The first frame's slot ends 1000 / 60 = 16 ms into the window.
  EXPECT_EQ(kit::sleptMs(), 16);

  ASSERT_TRUE(runFrame({recordUpdate, drawNothing}));
  EXPECT_EQ(kit::pixel(600, 400), 0x000000u);  // each frame starts from a cleared screen
  EXPECT_FALSE(steps.sawDownPressed);          // held, so no second press
  EXPECT_EQ(theInput().keyFrames[Key::DownArrow], 2);
}

TEST_F(FrameLoop, ClosingTheWindowEndsTheLoopBeforeTheNextUpdate) {
  steps.closeAfterDraws = 5;
  runMainLoop({recordUpdate, drawRedBackground});
  EXPECT_EQ(steps.updates, 5);
  EXPECT_EQ(steps.draws, 5);
  EXPECT_FALSE(runFrame({recordUpdate, drawRedBackground}));
  EXPECT_EQ(steps.updates, 5);
}

TEST(FrameLoopWithoutKit, StopsAtOnce) {
  steps = {};
  EXPECT_FALSE(runFrame({recordUpdate, drawNothing}));
  runMainLoop({recordUpdate, drawNothing});
  EXPECT_EQ(steps.updates, 0);
}

}  // namespace
