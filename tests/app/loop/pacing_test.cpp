// Frame pacing against the offscreen clock. The offscreen sleep only records what was asked
// for, so each frame here moves the clock on by the frame's work and by the sleep it took,
// as real time would.
#include <gtest/gtest.h>

#include <vector>

#include "app/main_loop.h"
#include "platform/kit.h"

namespace {

constexpr std::int32_t Start = 5000;

class Pacing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(kit::startOffscreen(), 0);
    kit::setClock(Start);
  }
  void TearDown() override { kit::shutdown(); }

  // One frame that works for `workMs` before pacing; returns the sleep it took.
  std::int32_t frame(std::int32_t workMs) {
    advanceClock(workMs);
    const std::int64_t before = kit::sleptMs();
    paceFrame(meter);
    const auto slept = static_cast<std::int32_t>(kit::sleptMs() - before);
    advanceClock(slept);
    return slept;
  }

  // The kit's counter has 31 bits and starts again from 0 when they run out.
  static void advanceClock(std::int64_t ms) {
    kit::setClock(static_cast<std::int32_t>((kit::millis() + ms) & 0x7FFFFFFF));
  }

  FrameRateMeter meter;
};

TEST_F(Pacing, SixtyFramesFillTheWindowToOneSecond) {
  std::vector<std::int32_t> waits;
  for (int n = 1; n <= 60; ++n) {
    waits.push_back(frame(0));
    EXPECT_EQ(kit::millis(), Start + n * 1000 / 60) << "frame " << n;
    EXPECT_EQ(meter.fps, 0.0f);
  }
  EXPECT_EQ(waits.front(), 16);
  EXPECT_EQ(waits[1], 17);  // 33 ms after the start
  EXPECT_EQ(kit::millis(), Start + 1000);
  EXPECT_EQ(meter.windowStart, Start);
  EXPECT_EQ(meter.windowFrames, 60);

  frame(0);  // the 61st frame closes the window and starts the next
  EXPECT_FLOAT_EQ(meter.fps, 60.0f);
  EXPECT_EQ(meter.windowStart, Start + 1000);
  EXPECT_EQ(meter.windowFrames, 1);
}

TEST_F(Pacing, FirstWaitIsAtMostOneSlot) {
  EXPECT_EQ(frame(5), 16);  // work before pacing is not counted in the new window
  EXPECT_EQ(meter.windowStart, Start + 5);
  EXPECT_EQ(frame(10), 7);  // 33 ms into the window: 16 + 10 already gone
}

TEST_F(Pacing, AfterAStallFramesDoNotSleepUntilTheScheduleIsMet) {
  for (int n = 1; n <= 9; ++n) frame(0);
  EXPECT_EQ(kit::millis(), Start + 150);
  EXPECT_EQ(frame(200), 0);  // frame 10: an AI search of 200 ms
  for (int n = 11; n <= 21; ++n) EXPECT_EQ(frame(1), 0) << "frame " << n;
  const std::int32_t behind = kit::millis() - Start;  // 361 ms at frame 21
  EXPECT_EQ(behind, 350 + 11);
  EXPECT_EQ(frame(0), 22 * 1000 / 60 - behind);  // frame 22 sleeps again
  for (int n = 23; n <= 60; ++n) frame(0);
  EXPECT_EQ(kit::millis(), Start + 1000);
  frame(0);
  EXPECT_FLOAT_EQ(meter.fps, 60.0f);  // the stall was made up within the window
}

TEST_F(Pacing, SlowFramesSleepOnlyAtTheStartOfEachWindow) {
  for (int window = 0; window < 2; ++window) {
    // A new window starts at the first frame's pacing, whose slot is 16 ms ahead.
    EXPECT_EQ(frame(20), 16);
    for (int n = 2; n <= 60; ++n) EXPECT_EQ(frame(20), 0) << "frame " << n;
  }
  // 60 frames of 20 ms plus the 16 ms sleep: 1216 ms.
  EXPECT_NEAR(meter.fps, 60000.0 / 1216, 1e-4);
}

// The counter wraps within the window: during frames on time, and during a slow frame.
TEST_F(Pacing, AWindowAcrossTheCounterWrapKeepsItsSchedule) {
  struct Case {
    std::int32_t start;
    std::int32_t secondFrameWork;
  };
  const Case cases[] = {{0x7FFFFFFF - 500, 0}, {0x7FFFFFFF - 20, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << ", second frame " << c.secondFrameWork
                                    << " ms");
    meter = FrameRateMeter{};
    kit::setClock(c.start);
    for (int n = 1; n <= FramesPerWindow; ++n)
      EXPECT_LE(frame(n == 2 ? c.secondFrameWork : 0), 17) << "frame " << n;
    EXPECT_EQ(kit::millis(), (std::int64_t{c.start} + 1000) & 0x7FFFFFFF);
    frame(0);
    EXPECT_FLOAT_EQ(meter.fps, 60.0f);
  }
}

TEST_F(Pacing, RateIsDrawnWhiteAtTheTopLeft) {
  ASSERT_EQ(kit::clearScreen(), 0);
  frame(0);
  int white = 0, elsewhere = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const std::uint32_t p = kit::pixel(x, y);
      if (x < 40 && y < 20) {
        white += p == 0xFFFFFF;
      } else {
        elsewhere += p != 0;
      }
    }
  EXPECT_GT(white, 0);
  EXPECT_EQ(elsewhere, 0);
}

}  // namespace
