/*
 * Feeds hand-built key and mouse frames to a windowless App and checks which commands act while a
 * chain plays and how presses are counted and ordered. The mid-chain tests work on copies of an
 * App stopped in the first vanish wait, so no case sees what another did. Printed text is checked
 * by pointing the App's console at a capturing one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game_fixture.h"
#include "support/board_text.h"
#include "support/console_capture.h"
#include "support/quiet_console.h"

namespace {

// A game halfway through the first wait of a two-step chain.
App gameInVanishWait() {
  App app{quietConsole()};
  newGame(app.game);
  armTwoStepChain(app.game);
  playFrame(app, pressing({Key::DownArrow}));
  // The first vanish comes 20 frames after the drop at the normal pace, so five idle frames leave
  // the chain waiting with its board still whole.
  playIdleFrames(app, 5);
  return app;
}

// Runs the body in a fresh temporary working directory.
void inTemporaryDirectory(const std::function<void()>& body) {
  const auto previous = std::filesystem::current_path();
  // The process id keeps test programs running at the same time out of each other's folder;
  // clearing it first removes what an earlier process with the same id may have left.
  const auto dir = std::filesystem::temp_directory_path() / ("game_tests_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  body();
  // Step back out before deleting, so that the process is not standing in the folder it removes.
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

}  // namespace

TEST(Commands, PairCommandsDoNothingWhileAChainPlays) {
  const int keys[] = {Key::DownArrow, Key::RightArrow, Key::LeftArrow, Key::Z,
                      Key::X,         Key::C,          Key::F,         Key::D};
  const App start = gameInVanishWait();
  for (int key : keys) {
    App pressed = start;
    // The step timer moves on even without a key, so the pressed game is compared with a twin that
    // played one idle frame, not with the start.
    App idle = start;
    const std::string printed = captureConsole([&](Console& console) {
      pressed.console = &console;
      playFrame(pressed, pressing({key}));
    });
    playFrame(idle, InputState{});
    EXPECT_EQ(printed, "") << "key " << key;
    EXPECT_EQ(pressed.game.board, idle.game.board) << "key " << key;
    EXPECT_EQ(pressed.game.pairX, idle.game.pairX) << "key " << key;
    EXPECT_EQ(pressed.game.pairRotation, idle.game.pairRotation) << "key " << key;
    EXPECT_EQ(pressed.game.moveIndex, idle.game.moveIndex) << "key " << key;
    EXPECT_EQ(pressed.game.stepState, idle.game.stepState) << "key " << key;
    EXPECT_EQ(pressed.game.stepTimer, idle.game.stepTimer) << "key " << key;
  }
  App clicked = start;
  InputState mouse;
  mouse.mouseLeftFrames = 1;
  playFrame(clicked, mouse);
  App idle = start;
  playFrame(idle, InputState{});
  EXPECT_EQ(clicked.game.board, idle.game.board);
  EXPECT_EQ(clicked.game.sequence, idle.game.sequence);
  // The start never picked a colour, so an ignored click must leave the default.
  EXPECT_EQ(clicked.settings.editColor, WindowSettings{}.editColor);
}

TEST(Commands, EveryStateCommandsWorkWhileAChainPlays) {
  struct Case {
    const char* name;
    int key;
    std::function<bool(const GameState&, const WindowSettings&)> holds;
  };
  using S = const WindowSettings&;
  // The next count starts at 2, so one plus gives 3 and one minus gives 1. Each case checks either
  // the game or the settings, hence both are passed in.
  const Case cases[] = {
      {"edit colour 3", Key::Num3, [](const GameState&, S s) { return s.editColor == Yellow; }},
      {"keypad 5 picks garbage", Key::Pad5, [](const GameState&, S s) { return s.editColor == Garbage; }},
      {"initialise", Key::T,
       [](const GameState& g, S) {
         return g.stepState == Control && blobCount(g.board) == 0 && g.chainCount == 0;
       }},
      {"retry", Key::R,
       [](const GameState& g, S) {
         return g.stepState == Control && blobCount(g.board) == 0 && g.moveIndex == 0;
       }},
      {"help", Key::F1, [](const GameState&, S s) { return s.helpVisible; }},
      {"undo", Key::UpArrow, [](const GameState& g, S) { return g.stepState == Control; }},
      {"keypad plus", Key::PadPlus, [](const GameState&, S s) { return s.nextCount == 3; }},
      {"minus", Key::Minus, [](const GameState&, S s) { return s.nextCount == 1; }},
      {"keypad minus", Key::PadMinus, [](const GameState&, S s) { return s.nextCount == 1; }},
  };
  const App start = gameInVanishWait();
  for (const Case& c : cases) {
    App app = start;
    playFrame(app, pressing({c.key}));
    EXPECT_TRUE(c.holds(app.game, app.settings)) << c.name;
  }
}

TEST(Commands, SaveWorksWhileAChainPlays) {
  App app = gameInVanishWait();
  inTemporaryDirectory([&] {
    captureConsole([&](Console& console) {
      app.console = &console;
      playFrame(app, pressing({Key::S}));
    });
    // The folder starts empty, so the first save takes number 0000.
    EXPECT_TRUE(std::filesystem::exists("replay/0000.rep"));
  });
}

TEST(Commands, LastEditColourKeyTestedWins) {
  struct Case {
    std::initializer_list<int> keys;
    CellCode color;
  };
  // The order within a list means nothing, since pressing() only marks the keys as down. The
  // higher digit wins: 4 with 2 gives Green though 2 is listed last, and 5 beats 1 from the top
  // row or the keypad.
  const Case cases[] = {
      {{Key::Num1, Key::Num5}, Garbage},
      {{Key::Pad5, Key::Num1}, Garbage},
      {{Key::Num0, Key::Pad1}, Red},
      {{Key::Num4, Key::Num2}, Green},
      {{Key::Pad0}, Empty},
  };
  for (const Case& c : cases) {
    App app{quietConsole()};
    newGame(app.game);
    // Blue is not the expected colour of any case, so a press that did nothing would fail.
    app.settings.editColor = Blue;
    playFrame(app, pressing(c.keys));
    EXPECT_EQ(app.settings.editColor, c.color);
  }
}

TEST(Commands, NextCountStopsAtZeroAndHasNoTop) {
  App app{quietConsole()};
  newGame(app.game);
  // One press more than needed: the count goes 2, 1, 0 and then stays at 0.
  for (int i = 0; i < 3; ++i) playFrame(app, pressing({Key::Minus}));
  EXPECT_EQ(app.settings.nextCount, 0);
  for (int i = 0; i < 40; ++i) playFrame(app, pressing({Key::PadPlus}));
  EXPECT_EQ(app.settings.nextCount, 40);
}

TEST(Commands, HeldKeyActsOnce) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  InputState in;
  for (int frames = 1; frames <= 30; ++frames) {
    // The count rises as it does for a key kept down, and only the frame with count 1 may act: the
    // pair goes from column 3 to 4 and stays there.
    in.keyFrames[Key::RightArrow] = frames;
    playFrame(app, in);
  }
  EXPECT_EQ(g.pairX, 4);
}

TEST(Commands, KeysOnOneFrameRunInTableOrder) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  setPair(g, 0, Red, Blue);
  // The drop settles first, then the next pair moves right.
  playFrame(app, pressing({Key::RightArrow, Key::DownArrow}));
  EXPECT_EQ(g.moveIndex, 1);
  // The settled pair in column 3 shows that the drop ran first. Had the move come first, the pair
  // would have landed in column 4 and its successor would stand in column 3.
  EXPECT_EQ(g.board, boardFromRows({"..B...", "..R..."}));
  EXPECT_EQ(g.pairX, 4);
}

TEST(Commands, SettingsSurviveInitialiseAndRetry) {
  App app{quietConsole()};
  newGame(app.game);
  const WindowSettings& settings = app.settings;
  playFrame(app, pressing({Key::Num4, Key::F1, Key::PadPlus}));
  // Both keys act on the same App in turn, so the settings have to outlast an initialise followed
  // by a retry.
  for (int key : {Key::T, Key::R}) {
    playFrame(app, pressing({key}));
    EXPECT_EQ(settings.editColor, Green);
    EXPECT_TRUE(settings.helpVisible);
    EXPECT_EQ(settings.nextCount, 3);
  }
}
