#pragma once
// Writing the position a game stands at as a position file: to a new numbered name under
// ./position/, or to a name the caller gives (beside a replay). Files are created
// exclusively and never left half written; every failure is reported on the console.
#include <optional>
#include <string>

#include "game/game_state.h"
#include "sys/console.h"

// Writes ./position/NNNN.txt with the lowest free number and returns its path.
std::optional<std::string> savePositionFile(const GameState& g, Console& console);

// Writes the position to a new file at `path`; false when it could not.
bool writePositionFile(const GameState& g, const std::string& path, Console& console);

// The text of the position file for the position `g` stands at.
std::string positionText(const GameState& g);
