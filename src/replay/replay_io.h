#pragma once
// Saving the game as a numbered replay under ./replay/ and loading a replay file.
#include <optional>
#include <string>

#include "game/game_state.h"
#include "replay/replay_format.h"
#include "sys/console.h"

// The S key: writes ./replay/NNNN.rep with the lowest free number. Returns true only when
// the whole file was written; every failure is reported on the console.
bool saveReplay(const GameState& g, Console& console);

// Reads and validates a replay file without touching any game: the record, and the console
// lines that report the load ("PATH\nリプレイをロードしました.\n") or say why it failed.
struct ReplayFileRead {
  std::optional<ReplayRecord> record;
  std::string message;
};
ReplayFileRead readReplayFile(const std::string& path);

// Validates the file, then starts a new game with its sequence and rebuilds its moves.
// Returns false, leaving `g` exactly as it was, when the file cannot be read or is not a
// valid replay (the reason is printed on the console).
bool loadReplay(GameState& g, const std::string& path, Console& console);
