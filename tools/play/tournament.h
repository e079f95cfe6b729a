#pragma once
// Every AI plays the same seeded games, spread over worker threads. A game depends on its AI,
// seed and index alone, so the records are the same for any number of workers; only the
// decision times differ. Each worker gives its AIs a quiet console: their own lines go nowhere.
#include <functional>
#include <string>
#include <vector>

#include "sys/output_file.h"
#include "play/fault_log.h"
#include "play/run_results.h"

namespace cli {

struct TournamentPlan {
  std::vector<AiChoice> ais;
  RunInfo info;
  std::vector<int> games;  // the game indices to play, ascending
  int jobs = 1;            // worker threads, each with its own player of every AI
  // When not empty: replayPaths[a][i] is where AI a's game games[i] is saved.
  std::vector<std::vector<std::string>> replayPaths;
  WriteMode replayMode = WriteMode::CreateNew;
  FaultLog* faultLog = nullptr;  // told every decision that moved no pair
  // When set: told each game slot, in slot order and from the calling thread, once every AI
  // has played it (its records are in the results by then). Returning true ends the run after
  // that slot; games that workers finished past it are dropped, so the run's figures are the
  // same for any number of workers.
  std::function<bool(int slot)> stopAfter;
};

// Told now and then, from the calling thread, how many of the games are done.
using TournamentProgress = std::function<void(int done, int total)>;

// Plays the plan into `results`. Returns false when a replay could not be written or a player
// failed (said on standard error); the workers then stop after their current game.
bool playTournament(const TournamentPlan& plan, RunResults& results, const TournamentProgress& progress = {});

// The number of workers to use for `jobs` (0: one per core the process may run on) and `tasks`
// games.
int workerCount(int jobs, int tasks);

}  // namespace cli
