#pragma once
// Saving the game as a numbered replay under ./replay/ and loading a replay file.
#include <string>

#include "game/game_state.h"

// The S key: writes ./replay/NNNN.rep with the lowest free number. Returns true only when
// the whole file was written; every failure is reported on the console.
bool saveReplay(const GameState& g);

// Validates the file, then starts a new game with its sequence and rebuilds its moves.
// Returns false, leaving `g` exactly as it was, when the file cannot be read or is not a
// valid replay (the reason is printed on the console).
bool loadReplay(GameState& g, const std::string& path);
