/*
 * Checks how sampleInput turns the scripted key and mouse state into frame counts: a count grows
 * by one per sample while the input is down and drops to 0 when it is up. Tests script a state,
 * sample, then read the counts, so a change shows only after the next sample.
 */
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "platform/kit.h"

namespace {

class InputSampling : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(kit::startOffscreen(), 0); }
  void TearDown() override { kit::shutdown(); }
  InputState input;
};

TEST_F(InputSampling, HeldKeyCountsFramesAndItsCommandFiresOnce) {
  kit::scriptKey(Key::DownArrow, true);
  int commands = 0;
  for (int frame = 1; frame <= 10; ++frame) {
    sampleInput(input);
    EXPECT_EQ(input.keyFrames[Key::DownArrow], frame);
    commands += input.pressed(Key::DownArrow);
  }
  EXPECT_EQ(commands, 1);
  kit::scriptKey(Key::DownArrow, false);
  sampleInput(input);
  EXPECT_EQ(input.keyFrames[Key::DownArrow], 0);
  kit::scriptKey(Key::DownArrow, true);
  sampleInput(input);
  EXPECT_TRUE(input.pressed(Key::DownArrow));  // a new press starts again at 1
  for (int k = 0; k < 256; ++k) {
    EXPECT_EQ(input.keyFrames[k], k == Key::DownArrow ? 1 : 0) << k;
  }
}

TEST_F(InputSampling, PressAndReleaseBetweenTwoSamplesIsNotSeen) {
  sampleInput(input);
  // Sampling reads the state of the moment, not a queue of events, so a tap that ends before the
  // next sample leaves no trace.
  kit::scriptKey(Key::Z, true);
  kit::scriptKey(Key::Z, false);
  kit::scriptMouse(10, 10, 1);
  kit::scriptMouse(10, 10, 0);
  sampleInput(input);
  EXPECT_EQ(input.keyFrames[Key::Z], 0);
  EXPECT_EQ(input.mouseLeftFrames, 0);
}

TEST_F(InputSampling, MouseButtonsCountIndependently) {
  // The button value is a bit mask: 1 is left, 2 is right, 3 is both. Going from 3 to 2 resets
  // left to 0 while right counts on to 3.
  const int buttons[] = {1, 3, 3, 2, 0, 1};
  const int left[] = {1, 2, 3, 0, 0, 1};
  const int right[] = {0, 1, 2, 3, 0, 0};
  for (int frame = 0; frame < 6; ++frame) {
    kit::scriptMouse(0, 0, buttons[frame]);
    sampleInput(input);
    EXPECT_EQ(input.mouseLeftFrames, left[frame]) << frame;
    EXPECT_EQ(input.mouseRightFrames, right[frame]) << frame;
  }
}

TEST(InputSamplingWithoutKit, ReadsEverythingUp) {
  InputState input;
  input.keyFrames[Key::Z] = 4;
  input.mouseLeftFrames = 2;
  sampleInput(input);
  EXPECT_EQ(input.keyFrames[Key::Z], 0);
  EXPECT_EQ(input.mouseLeftFrames, 0);
}

}  // namespace
