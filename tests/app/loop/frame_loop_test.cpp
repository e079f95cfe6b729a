// Whole frames through the offscreen back end, with stand-in update and draw steps.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/main_loop.h"
#include "platform/kit.h"
#include "support/quiet_console.h"

namespace {

// The steps handed to the loop are plain functions that receive only the App, so they record their
// calls in this shared log.
struct StepLog {
  int updates = 0;
  int draws = 0;
  // The draw count is at least 1 when it is compared, so -1 never matches and the window stays
  // open until a test sets a number.
  int closeAfterDraws = -1;
  bool sawDownPressed = false;
};
StepLog steps;

void recordUpdate(App& app) {
  ++steps.updates;
  steps.sawDownPressed = app.input.pressed(Key::DownArrow);
}

void drawRedBackground(App&) {
  ++steps.draws;
  kit::drawRect(0, 0, 640, 480, 0xFF0000, true);
  if (steps.draws == steps.closeAfterDraws) kit::scriptClose();
}

void drawNothing(App&) { ++steps.draws; }

class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(kit::startOffscreen(), 0);
    // The log outlives each test, so counts left by an earlier one must be cleared here.
    steps = {};
  }
  void TearDown() override { kit::shutdown(); }

  App app{quietConsole()};
};

TEST_F(FrameLoop, FrameSamplesUpdatesDrawsThenShowsTheRateOnTop) {
  kit::scriptKey(Key::DownArrow, true);
  ASSERT_TRUE(runFrame(app, {recordUpdate, drawRedBackground}));
  EXPECT_EQ(steps.updates, 1);
  EXPECT_EQ(steps.draws, 1);
  EXPECT_TRUE(steps.sawDownPressed);  // input is sampled before the update
  EXPECT_EQ(kit::pixel(600, 400), 0xFF0000u);
  // The red rectangle covers this corner too, so white pixels here must have been drawn after the
  // draw step.
  int white = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 40; ++x) white += kit::pixel(x, y) == 0xFFFFFF;
  EXPECT_GT(white, 0);
  EXPECT_EQ(app.frameRateMeter.windowFrames, 1);
  EXPECT_EQ(kit::sleptMs(), 16);

  ASSERT_TRUE(runFrame(app, {recordUpdate, drawNothing}));
  EXPECT_EQ(kit::pixel(600, 400), 0x000000u);  // each frame starts from a cleared screen
  EXPECT_FALSE(steps.sawDownPressed);          // held, so no second press
  EXPECT_EQ(app.input.keyFrames[Key::DownArrow], 2);
}

TEST_F(FrameLoop, ClosingTheWindowEndsTheLoopBeforeTheNextUpdate) {
  // The fifth draw scripts the close, so the sixth frame sees it before updating and both counts
  // stop at 5.
  steps.closeAfterDraws = 5;
  runMainLoop(app, {recordUpdate, drawRedBackground});
  EXPECT_EQ(steps.updates, 5);
  EXPECT_EQ(steps.draws, 5);
  EXPECT_FALSE(runFrame(app, {recordUpdate, drawRedBackground}));
  EXPECT_EQ(steps.updates, 5);
}

TEST(FrameLoopWithoutKit, StopsAtOnce) {
  // Without the fixture no SetUp clears the log, so the test does it itself.
  steps = {};
  App app{quietConsole()};
  EXPECT_FALSE(runFrame(app, {recordUpdate, drawNothing}));
  runMainLoop(app, {recordUpdate, drawNothing});
  EXPECT_EQ(steps.updates, 0);
}

}  // namespace
