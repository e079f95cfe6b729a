// Whole frames through the program's own loop on the offscreen kit: keys go in as the
// window would deliver them, one press per frame.
#include <gtest/gtest.h>

#include <string>

#include "app/draw.h"
#include "app/frame_update.h"
#include "app/main_loop.h"
#include "app/mouse.h"
#include "game_fixture.h"
#include "platform/kit.h"
#include "support/console_capture.h"
#include "support/quiet_console.h"
#include "support/window_ais.h"

namespace {

class FrameLoop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(kit::startOffscreen(), 0); }
  static void TearDownTestSuite() { kit::shutdown(); }

  void SetUp() override {
    handBuiltinAisToTheSelector(app.aiSelector);
    app.aiSelector.selectedAi = 3;  // the random AI: quick and always a legal placement
    newGame(app.game, 11);
  }

  void frame() { ASSERT_TRUE(runFrame(app, FrameSteps{frameUpdate, drawFrame})); }

  // Holds the keys down for one frame and lets them go on the next.
  void tap(std::initializer_list<int> keys) {
    for (int k : keys) kit::scriptKey(k, true);
    frame();
    for (int k : keys) kit::scriptKey(k, false);
    frame();
  }

  // Frames from the drop until the pair has settled.
  int dropAndCountFrames() {
    kit::scriptKey(Key::DownArrow, true);
    frame();
    kit::scriptKey(Key::DownArrow, false);
    int frames = 0;
    while (app.game.stepState != Control && frames < 1000) {
      frame();
      ++frames;
    }
    return frames;
  }

  App app{quietConsole()};
};

TEST_F(FrameLoop, AGamePlayedWithKeys) {
  GameState& g = app.game;
  setPair(g, 0, Red, Red);
  setPair(g, 1, Red, Red);

  tap({Key::LeftArrow});
  tap({Key::LeftArrow});
  ASSERT_EQ(dropAndCountFrames(), 0);  // nothing fires: settled in the drop's frame
  EXPECT_EQ(g.moveIndex, 1);

  tap({Key::LeftArrow});
  tap({Key::LeftArrow});
  ASSERT_EQ(dropAndCountFrames(), 40);  // vanish on F + 20, fall and settle on F + 40
  EXPECT_EQ(g.totalScore, 40);
  EXPECT_EQ(g.moveIndex, 2);

  tap({Key::UpArrow});
  EXPECT_EQ(g.moveIndex, 1);
  EXPECT_EQ(g.totalScore, 0);
  tap({Key::F});
  EXPECT_EQ(g.moveIndex, 2);
  EXPECT_EQ(g.totalScore, 40);

  // The rest of the game is placed by the AI and dropped by hand.
  const std::string printedText = captureConsole([&](Console& console) {
    app.console = &console;
    for (int m = 2; m < 40; ++m) {
      tap({Key::C});
      EXPECT_TRUE(isValidPlacement(Move{g.pairX, g.pairRotation})) << "move " << m;
      dropAndCountFrames();
    }
  });
  const std::string line = printedText.substr(0, printedText.find('\n'));
  const bool printed = !printedText.empty();
  EXPECT_TRUE(printed);
  EXPECT_EQ(std::string(line).rfind("> 計算開始", 0), 0u) << line;
  EXPECT_EQ(g.moveIndex, 40);
  EXPECT_EQ(g.redoLimit, 40);
}

// Pressed and released before a frame reads the state, as a script, a remote desktop or a
// quick finger does it: each press still acts once, on the frame after it.
TEST_F(FrameLoop, QuickTapsAndClicksActOncePerPress) {
  GameState& g = app.game;
  const auto quickly = [](std::initializer_list<int> keys) {
    for (int k : keys) kit::scriptKey(k, true), kit::scriptKey(k, false);
  };
  const auto click = [](int x, int y) {
    kit::scriptMouse(x, y, 1);
    kit::scriptMouse(x, y, 0);
  };
  const int column = g.pairX;
  WindowSettings& settings = app.settings;
  const bool help = settings.helpVisible;
  quickly({Key::RightArrow, Key::F1});
  frame();
  EXPECT_EQ(g.pairX, column + 1);
  EXPECT_NE(settings.helpVisible, help);
  quickly({Key::LeftArrow, Key::LeftArrow});  // two taps before one frame: two frames, two moves
  frame();
  frame();
  frame();
  EXPECT_EQ(g.pairX, column - 1);

  const int next = settings.nextCount;
  click(305, 127);  // the plus button under NEXT
  frame();
  frame();
  EXPECT_EQ(settings.nextCount, next + 1);
  click(300, 260);  // the AI selector opens...
  frame();
  EXPECT_TRUE(app.aiSelector.open);
  click(300, 281);  // ...and its first item is picked
  frame();
  EXPECT_FALSE(app.aiSelector.open);
  EXPECT_EQ(app.aiSelector.selectedAi, 0);
}

TEST_F(FrameLoop, KeypadKeysAndHelpInOneFrame) {
  WindowSettings& settings = app.settings;
  settings.nextCount = 2;
  settings.helpVisible = false;
  tap({Key::Pad5, Key::Num1, Key::PadPlus, Key::F1});
  EXPECT_EQ(settings.editColor, Garbage);
  EXPECT_EQ(settings.nextCount, 3);
  EXPECT_TRUE(settings.helpVisible);
  tap({Key::F1, Key::PadMinus});
  EXPECT_FALSE(settings.helpVisible);
  EXPECT_EQ(settings.nextCount, 2);
}

}  // namespace
