#include "app/commands.h"

#include <array>

#include "app/gtr_template.h"
#include "ai/runner.h"
#include "app/mouse.h"
#include "game/history.h"
#include "game/pair_moves.h"
#include "game/turn.h"
#include "replay/replay_io.h"

namespace {

struct EditColorKey {
  int mainKey;
  int padKey;
  CellCode color;
};

// In test order; the 5 keys pick garbage.
constexpr std::array<EditColorKey, 6> EditColorKeys{{
    {Key::Num0, Key::Pad0, Empty},
    {Key::Num1, Key::Pad1, Red},
    {Key::Num2, Key::Pad2, Blue},
    {Key::Num3, Key::Pad3, Yellow},
    {Key::Num4, Key::Pad4, Green},
    {Key::Num5, Key::Pad5, Garbage},
}};

void chooseEditColor(GameState& g, const InputState& in) {
  for (const EditColorKey& k : EditColorKeys) {
    if (in.pressed(k.mainKey) || in.pressed(k.padKey)) g.editColor = k.color;
  }
}

}  // namespace

void increaseNextCount(GameState& g) { g.nextCount += 1; }

void decreaseNextCount(GameState& g) {
  if (g.nextCount > 0) g.nextCount -= 1;
}

void runEveryStateCommands(GameState& g, const InputState& in) {
  chooseEditColor(g, in);
  if (in.pressed(Key::T)) initialiseGame(g);
  if (in.pressed(Key::R)) retryGame(g);
  if (in.pressed(Key::S)) saveReplay(g);
  if (in.pressed(Key::F1)) g.helpVisible = !g.helpVisible;
  if (in.pressed(Key::UpArrow)) undoMove(g);
  if (in.pressed(Key::PadPlus)) increaseNextCount(g);
  if (in.pressed(Key::Minus) || in.pressed(Key::PadMinus)) decreaseNextCount(g);
}

void RunSelectedAi(GameState& g) { askAi(g, theAiSelector().selectedAi); }

void runControlCommands(GameState& g, const InputState& in) {
  if (in.mouseLeftFrames == 1) editAtMouse(g);
  if (in.pressed(Key::DownArrow)) dropPair(g);
  if (in.pressed(Key::RightArrow)) movePairRight(g);
  if (in.pressed(Key::LeftArrow)) movePairLeft(g);
  if (in.pressed(Key::Z)) rotatePairLeft(g);
  if (in.pressed(Key::X)) rotatePairRight(g);
  if (in.pressed(Key::C)) RunSelectedAi(g);
  if (in.pressed(Key::F)) redoMove(g);
  if (in.pressed(Key::D)) DumpGtrTemplate();
}

void runStepMachine(GameState& g, const InputState& in) {
  if (g.stepState == Control) {
    runControlCommands(g, in);
  } else {
    advanceChain(g);
  }
}
