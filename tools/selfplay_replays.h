#pragma once
// Self-play games saved as replay files that load in the window like any other.
#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace cli {

// Writes DIR/seed<S>-game<NNNN>.rep (game numbers from 1); the names never clash with the
// window's ./replay/NNNN.rep, so pointing DIR at ./replay overwrites none of those. On failure
// prints why on standard error and returns false.
bool saveSelfplayReplay(const GameState& g, const std::string& dir, std::uint32_t seed, int gameIndex);

}  // namespace cli
