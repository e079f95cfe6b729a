#pragma once
// The commands that move positions between the window, files and the clipboard: save the
// position to ./position/NNNN.txt, copy it to the clipboard as text, and start a game from a
// position text on the clipboard. Their keys are rows of the
// key table (app/key_table.h).
#include "app/app.h"
#include "game/game_state.h"
#include "game/input_state.h"

enum class PositionCommand { SaveFile, Copy, Paste };

void runPositionCommand(GameState& g, PositionCommand command, Console& console);

// The table's position keys, tested after the step machine.
void runPositionCommands(App& app, const InputState& in);
