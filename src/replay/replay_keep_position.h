#pragma once
// A replay holds the sequence and the moves, not the board: a game whose board was edited,
// that started from a loaded position, or one of whose moves the load rule plays otherwise
// would come back different. Saving such a game says so and keeps the position as well.
#include <string>

#include "game/game_state.h"
#include "sys/console.h"

// Why the replay of `g` will not give back the game as it stands, in the console's words;
// empty when it will.
std::string replayLossWarning(const GameState& g);

// After a replay of `g` was written at `replayPath` (".../NNNN.rep"): when the replay loses
// something, prints the warning and writes the current position beside it (".../NNNN.txt").
void keepPositionBesideReplay(const GameState& g, const std::string& replayPath, Console& console);
