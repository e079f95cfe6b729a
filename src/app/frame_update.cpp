/*
 * Runs one frame in a fixed order, each stage seeing the state the earlier ones left behind.
 */
#include "app/frame_update.h"

#include "app/chain_playback.h"
#include "app/commands.h"
#include "app/dropped_file.h"
#include "app/mouse.h"
#include "app/position_commands.h"
#include "app/window_settings.h"
#include "game/game_state.h"
#include "game/input_state.h"
#include "game/turn.h"

namespace {

void updateMouseControls(WindowSettings& settings) {
  updateHover();
  updateAiSelector();
  updateButton(nextPlusButton());
  updateButton(nextMinusButton());
  // `clicked` is read only after both buttons have been updated for this frame.
  if (nextPlusButton().clicked) increaseNextCount(settings);
  if (nextMinusButton().clicked) decreaseNextCount(settings);
}

}  // namespace

void frameUpdate() {
  GameState& g = theGame();
  WindowSettings& settings = theWindowSettings();
  const InputState& in = theInput();
  tickStepTimer(theChainPlayback(), g);
  pollDroppedFile(g);
  updateMouseControls(settings);
  // Runs between the timer and the step machine, so a pause pressed now stops this frame's
  // half-step although the timer has already counted.
  runEveryStateCommands(g, settings, in);
  runStepMachine(g, settings, in);
  runPositionCommands(g, settings, in);
}
