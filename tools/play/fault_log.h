#pragma once
// The decisions of selfplay and compare that moved no pair (a fault, or an answer that is not
// one of the 22 placements), kept so that each can be asked again. With a folder (--fault-log
// DIR) each becomes DIR/ai<ID>-seed<S>-game<NNNN>-move<MMM>.txt: the position the AI was asked
// about, as a position file that `tokokupuro-cli ai` and a drop on the window load, with the
// reason in '#' lines at its top. Without one, the first five in game order go to standard
// error. No file is ever replaced unless asked, as for replays.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "play/ai_choice.h"
#include "play/seeded_game.h"
#include "sys/output_file.h"

namespace cli {

inline constexpr int MissedDecisionsShown = 5;

// DIR/ai<ID>-seed<S>-game<NNNN>-move<MMM>.txt, games and moves numbered from 1.
std::string faultLogPath(const std::string& dir, const AiChoice& ai, std::uint32_t seed, int gameIndex, int move);

class FaultLog {
 public:
  // `command` names the messages' sender; an empty `dir` keeps no files.
  FaultLog(std::string command, std::string dir, WriteMode mode) : command_(std::move(command)), dir_(std::move(dir)), mode_(mode) {}

  // Before any game: creates the folder and refuses, with a message on standard error, one that
  // cannot take files or (unless replacing) already holds a file of the same AI, seed and a game
  // the run plays.
  bool prepare(const std::vector<AiChoice>& ais, std::uint32_t seed, const std::function<bool(int gameIndex)>& plays);

  // From any thread: one missed decision of AI `ai`, number `aiIndex` of the run.
  void add(const AiChoice& ai, int aiIndex, std::uint32_t seed, int gameIndex, const MissedDecision& missed);

  // After the games: says on standard error what was kept. False when a file could not be written.
  bool finish();

 private:
  struct Shown {
    int gameIndex, aiIndex, move;
    std::string line;
    bool operator<(const Shown& o) const;
  };

  std::string command_;
  std::string dir_;
  WriteMode mode_;
  std::mutex mutex_;
  long long missed_ = 0;
  long long written_ = 0;
  bool failed_ = false;
  std::vector<Shown> first_;  // the first MissedDecisionsShown in game order
};

}  // namespace cli
