#include "app/frame_update.h"

#include "app/chain_playback.h"
#include "app/commands.h"
#include "app/dropped_file.h"
#include "app/mouse.h"
#include "app/position_commands.h"
#include "game/game_state.h"
#include "game/input_state.h"
#include "game/turn.h"

namespace {

void updateMouseControls(GameState& g) {
  updateHover();
  updateAiSelector();
  updateButton(nextPlusButton());
  updateButton(nextMinusButton());
  if (nextPlusButton().clicked) increaseNextCount(g);
  if (nextMinusButton().clicked) decreaseNextCount(g);
}

}  // namespace

void frameUpdate() {
  GameState& g = theGame();
  const InputState& in = theInput();
  tickStepTimer(theChainPlayback(), g);
  pollDroppedFile(g);
  updateMouseControls(g);
  runEveryStateCommands(g, in);
  runStepMachine(g, in);
  runPositionCommands(g, in);
}
