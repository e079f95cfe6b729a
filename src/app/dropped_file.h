#pragma once
// Files dropped on the window: the most recent one is loaded, as a position file when its
// content is text and as a replay otherwise.
#include "game/game_state.h"
#include "sys/console.h"

// Loads the most recently dropped file, if any, and forgets the other dropped files; the
// load's lines go to `console`.
void pollDroppedFile(GameState& g, Console& console);
