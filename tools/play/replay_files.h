#pragma once
// Self-play games saved as replay files that load in the window like any other. The names
// carry the AI, the seed and the game, so runs of several AIs or seeds share a folder; an
// existing file is never replaced unless asked.
#include <cstdint>
#include <string>
#include <vector>

#include "play/ai_choice.h"
#include "sys/output_file.h"
#include "game/game_state.h"

namespace cli {

// ai<ID>-seed<S>-game<NNNN>, games numbered from 1: how the files of one game of a run begin.
std::string gameFileStem(const AiChoice& ai, std::uint32_t seed, int gameIndex);

// Creates `dir` and its parents where missing; on failure says why on standard error.
bool makeRunFolder(const std::string& dir);

// DIR/ai<ID>-seed<S>-game<NNNN>.rep, games numbered from 1. The names never clash with the
// window's ./replay/NNNN.rep.
std::string replayPath(const std::string& dir, const AiChoice& ai, std::uint32_t seed, int gameIndex);

// Before any game is played: creates DIR and refuses, naming the first, a name of `paths` that
// the save would refuse (taken in CreateNew mode; no file or link in Replace mode), or a DIR
// where no file can be made. Prints why on standard error and returns false.
bool prepareReplayFolder(const std::string& dir, const std::vector<std::string>& paths, WriteMode mode);

// Writes the finished game of `g` to `path`; on failure prints why and returns false.
bool saveGameReplay(const GameState& g, const std::string& path, WriteMode mode);

// The mode every output of a run is written in: new files only, unless --overwrite.
inline WriteMode outputMode(bool overwrite) { return overwrite ? WriteMode::Replace : WriteMode::CreateNew; }

}  // namespace cli
