/*
 * Runs one frame as a fixed sequence in which each step works on the state the earlier ones left.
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

void updateMouseControls(App& app) {
  updateHover(app.hover, app.settings.nextCount);
  updateAiSelector(app.aiSelector, app.input);
  updateButton(app.nextCountPlus, app.input);
  updateButton(app.nextCountMinus, app.input);
  if (app.nextCountPlus.clicked) increaseNextCount(app.settings);
  if (app.nextCountMinus.clicked) decreaseNextCount(app.settings);
}

}  // namespace

void frameUpdate(App& app) {
  GameState& g = app.game;
  const InputState& in = app.input;
  // The timer runs before the keys, so a pause pressed in this frame stops the step machine at
  // once but the timer only from the next frame.
  tickStepTimer(app.chainPlayback, g);
  pollDroppedFile(g, *app.console);
  updateMouseControls(app);
  runEveryStateCommands(app, in);
  runStepMachine(app, in);
  runPositionCommands(app, in);
}
