#pragma once
// The key commands of the frame update before and in the step machine, from the key table
// (app/key_table.h). They wire the keys to the game, the AIs and the files, so they live in
// the application.
#include "app/app.h"
#include "app/mouse.h"
#include "game/game_state.h"
#include "game/input_state.h"

// The table's every-state keys, which work in any step state.
void runEveryStateCommands(App& app, const InputState& in);

// The mouse edit, then the table's pair keys: only in Control. The tests all run even when an
// earlier one changed the state.
void runControlCommands(App& app, const InputState& in);

// The step machine's part of the frame: the pair commands in Control, otherwise the next
// half-step of the playing chain, unless it is paused (app/chain_playback.h).
void runStepMachine(App& app, const InputState& in);

// Runs the AI chosen in the selector and moves the pair where it says (the C key).
void RunSelectedAi(GameState& g, const AiSelector& s, Console& console);
