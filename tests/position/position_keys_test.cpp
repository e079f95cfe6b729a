// The position keys take keys nothing else used, and no other key reaches them.
#include <algorithm>
#include <filesystem>

#include "app/commands.h"
#include "app/key_table.h"
#include "app/position_commands.h"
#include "position_fixture.h"

namespace {

// A valid position, so Paste has something to load, and a known text, so that Copy shows up as a
// changed clipboard.
constexpr const char* Pasted = "RRBBYY\nnext:\nGG\n";

bool isPositionKey(int code) {
  return std::any_of(PositionKeys.begin(), PositionKeys.end(),
                     [&](const KeyBinding& k) { return k.key == code; });
}

InputState pressing(int code) {
  InputState in;
  in.keyFrames[code] = 1;
  return in;
}

class PositionKeysTest : public PositionTest {
 protected:
  void SetUp() override {
    // The base set-up empties the clipboard, so the text to paste has to be put there afterwards.
    PositionTest::SetUp();
    startSeededGame(game_, 3);
    kit::setClipboardText(Pasted);
  }

  // Whether a position command left a trace: a file, the clipboard, or the game.
  bool somethingHappened(const GameState& before) {
    // Saving creates the folder, copying replaces the clipboard text and pasting changes the game.
    // A paste is noticed only because the seeded game differs from the pasted position.
    return std::filesystem::exists("position") ||
           kit::clipboardText() != std::optional<std::string>(Pasted) || !sameGame(game_, before);
  }

  App app_{console()};
  GameState& game_ = app_.game;
};

}  // namespace

TEST_F(PositionKeysTest, PositionKeysMeantNothingToTheGameCommands) {
  for (const KeyBinding& k : PositionKeys) {
    // The snapshot is taken anew for each key, so a failure names the key that caused it.
    const GameState before = game_;
    runEveryStateCommands(app_, pressing(k.key));
    runStepMachine(app_, pressing(k.key));
    EXPECT_TRUE(sameGame(game_, before)) << "key 0x" << std::hex << k.key;
    EXPECT_TRUE(app_.settings == WindowSettings{}) << "key 0x" << std::hex << k.key;
  }
  EXPECT_EQ(takeConsole(), "");
}

TEST_F(PositionKeysTest, OnlyThePositionKeysReachThePositionCommands) {
  for (int code = 0; code < 256; ++code) {
    const GameState before = game_;
    runPositionCommands(app_, pressing(code));
    EXPECT_EQ(somethingHappened(before), isPositionKey(code)) << "key 0x" << std::hex << code;
    // Game, folder and clipboard are all put back, or one command's trace would be counted against
    // every later code.
    game_ = before;
    std::filesystem::remove_all("position");
    kit::setClipboardText(Pasted);
  }
}

TEST_F(PositionKeysTest, DuringAChainOnlyPasteWorks) {
  game_.stepState = VanishWait;
  for (const KeyBinding& k : PositionKeys) {
    const GameState before = game_;
    runPositionCommands(app_, pressing(k.key));
    EXPECT_EQ(somethingHappened(before), !k.controlOnly) << "key 0x" << std::hex << k.key;
    // Only the game needs restoring here: the one command that works during a chain is Paste,
    // which writes neither a file nor the clipboard.
    game_ = before;
  }
}
