#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Each case: what happens to a key (and, the same, to the left button) before each frame,
// 'd' down and 'u' up, and the frame counts that the frames see. A press counts on the frame
// after it even when released before that frame, none is lost, and none is seen twice.
TEST_F(InputSampling, EveryPressCountsOnceEvenWhenReleasedBeforeAFrame) {
  struct Case {
    const char* what;
    std::vector<std::string> events;  // before each frame
    std::vector<int> frames;          // the count each frame sees
  };
  const Case cases[] = {
      {"a quick tap", {"du", ""}, {1, 0}},
      {"two taps between two frames", {"dudu", "", ""}, {1, 1, 0}},
      {"released and pressed again between two frames", {"d", "", "ud", "", "u"}, {1, 2, 1, 2, 0}},
      {"a tap, then a press held", {"dud", "", "u"}, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input = InputState{};
    kit::scriptKey(Key::Z, false);
    kit::scriptMouse(10, 10, 0);
    kit::takePresses();
    int pressedFrames = 0;
    long presses = 0;
    for (std::size_t frame = 0; frame < c.events.size(); ++frame) {
      for (const char e : c.events[frame]) {
        presses += e == 'd';
        kit::scriptKey(Key::Z, e == 'd');
        kit::scriptMouse(10, 10, e == 'd' ? 1 : 0);
      }
      sampleInput(input);
      EXPECT_EQ(input.keyFrames[Key::Z], c.frames[frame]) << "frame " << frame;
      EXPECT_EQ(input.mouseLeftFrames, c.frames[frame]) << "frame " << frame;
      pressedFrames += input.pressed(Key::Z);
    }
    EXPECT_EQ(pressedFrames, presses);  // a command for each press, no more, no fewer
  }
}

TEST_F(InputSampling, MouseButtonsCountIndependently) {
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
