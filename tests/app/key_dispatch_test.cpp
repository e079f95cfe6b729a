// The order in which one frame tests its keys: the every-state keys, then the step machine
// (the pair keys only if it began in Control), then the position keys on the state it left.
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/position_commands.h"
#include "game/game_fixture.h"
#include "platform/kit.h"
#include "position/position_save.h"
#include "support/quiet_console.h"

namespace {

constexpr const char* Untouched = "untouched";

// The key part of a frame, in the frame update's order.
void keyFrame(App& app, const InputState& in) {
  playFrame(app, in);
  runPositionCommands(app, in);
}

}  // namespace

TEST(KeyDispatch, BothKeysOfOneCommandRunItOnce) {
  App app{quietConsole()};
  newGame(app.game);
  keyFrame(app, pressing({Key::Minus, Key::PadMinus}));
  EXPECT_EQ(app.settings.nextCount, 1);
}

TEST(KeyDispatch, EveryStateKeysRunBeforeTheStepMachineLooksAtTheState) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  armTwoStepChain(g);
  keyFrame(app, pressing({Key::DownArrow}));
  ASSERT_NE(g.stepState, Control);
  // Initialising ends the chain, so the same frame's Right already moves the new pair.
  keyFrame(app, pressing({Key::T, Key::RightArrow}));
  EXPECT_EQ(g.stepState, Control);
  EXPECT_EQ(g.pairX, 4);
}

TEST(KeyDispatch, PairKeysAfterADropThatStartsAChainStillRun) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  armTwoStepChain(g);
  ASSERT_EQ(g.pairX, 2);
  keyFrame(app, pressing({Key::DownArrow, Key::RightArrow}));
  EXPECT_EQ(g.stepState, VanishWait);
  // The dropped pair stays current until the chain ends; Right still moved it.
  EXPECT_EQ(g.pairX, 3);
}

TEST(KeyDispatch, PositionKeysSeeTheStateTheStepMachineLeft) {
  {
    // The drop starts a chain: copying is refused on that same frame.
    App app{quietConsole()};
    GameState& g = app.game;
    newGame(g);
    armTwoStepChain(g);
    kit::setClipboardText(Untouched);
    keyFrame(app, pressing({Key::DownArrow, Key::Y}));
    EXPECT_EQ(kit::clipboardText(), std::optional<std::string>(Untouched));
  }
  {
    // A drop without a chain: the copy holds the well after it.
    App app{quietConsole()};
    GameState& g = app.game;
    newGame(g);
    setPair(g, 0, Red, Blue);
    kit::setClipboardText(Untouched);
    keyFrame(app, pressing({Key::DownArrow, Key::Y}));
    EXPECT_EQ(g.moveIndex, 1);
    EXPECT_EQ(kit::clipboardText(), std::optional<std::string>(positionText(g)));
  }
}
