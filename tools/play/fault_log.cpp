/*
 * Keeps the decisions of a run that moved no pair, as position files when a folder is set and
 * otherwise as a short list for standard error. prepare comes before the games, add during them
 * and finish after them. The counts and the list change under the mutex in add, but finish reads
 * them without it, so no add may still be running by then.
 */
#include "play/fault_log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <tuple>

#include "play/replay_files.h"
#include "sys/printable_text.h"

namespace cli {

namespace {
// The game index of a fault log name (DIR-less) of `ai` and `seed`, or -1 for any other name.
int gameIndexOfName(const std::string& name, const AiChoice& ai, std::uint32_t seed) {
  const std::size_t game = name.find("-game");
  const std::size_t move = name.find("-move", game);
  if (game == std::string::npos || move == std::string::npos || name.size() < 4 ||
      name.compare(name.size() - 4, 4, ".txt") != 0)
    return -1;
  const std::string digits = name.substr(game + 5, move - game - 5);
  // At most nine digits, so that stoi stays within an int; printed numbers start at 1, so "0000"
  // ends up as -1 and is turned down below.
  if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return -1;
  const int index = std::stoi(digits) - 1;
  // The stem is built again and compared, which checks the AI, the seed and the zero padding at
  // once: "-game7" reads as index 6, whose stem has "-game0007", so that name does not match.
  return index >= 0 && name.compare(0, move, gameFileStem(ai, seed, index)) == 0 ? index : -1;
}
}  // namespace

std::string faultLogPath(const std::string& dir, const AiChoice& ai, std::uint32_t seed, int gameIndex, int move) {
  char name[32];
  std::snprintf(name, sizeof name, "-move%03d.txt", move + 1);
  return (std::filesystem::path(dir) / (gameFileStem(ai, seed, gameIndex) + name)).string();
}

bool FaultLog::Shown::operator<(const Shown& o) const {
  // Game first, then AI, then move, so the list comes out alike whichever worker reports first.
  return std::tie(gameIndex, aiIndex, move) < std::tie(o.gameIndex, o.aiIndex, o.move);
}

bool FaultLog::prepare(const std::vector<AiChoice>& ais, std::uint32_t seed,
                       const std::function<bool(int gameIndex)>& plays) {
  if (dir_.empty()) return true;
  if (!makeRunFolder(dir_)) return false;
  // A folder where no file can be made is found now, not at the first fault.
  {
    OutputFile probe;
    const std::string probePath = (std::filesystem::path(dir_) / "probe.txt").string();
    if (const FileError error = probe.open(probePath, WriteMode::Replace)) {
      std::fprintf(stderr, "%s: cannot write the fault log: %s; nothing was played\n", dir_.c_str(),
                   describeInEnglish(error).c_str());
      return false;
    }
  }
  if (mode_ == WriteMode::Replace) return true;
  std::error_code error;
  // A failed read sets the error code and ends the loop instead of throwing; the test after the
  // loop tells it from a normal end.
  for (std::filesystem::directory_iterator it(dir_, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    for (const AiChoice& ai : ais) {
      const int game = gameIndexOfName(name, ai, seed);
      // A log of a game that plays turns down, such as one of another shard, does not block the
      // run.
      if (game >= 0 && plays(game)) {
        std::fprintf(stderr,
                     "%s: already holds %s of the same AI, seed and game; nothing was played. Choose another "
                     "folder, or give --overwrite to replace such files\n",
                     dir_.c_str(), printableText(name).c_str());
        return false;
      }
    }
  }
  if (error) {
    std::fprintf(stderr, "%s: cannot read the folder: %s\n", dir_.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

void FaultLog::add(const AiChoice& ai, int aiIndex, std::uint32_t seed, int gameIndex, const MissedDecision& missed) {
  const std::string who = "AI " + ai.id + " (" + printableText(ai.name) + ")";
  const std::string where = "game " + std::to_string(gameIndex + 1) + ", move " + std::to_string(missed.move + 1);
  std::string path;
  FileError error;
  if (!dir_.empty()) {
    path = faultLogPath(dir_, ai, seed, gameIndex, missed.move);
    const std::string text = "# " + who + ", seed " + std::to_string(seed) + ", " + where + ": " + missed.reason +
                             "\n# asked again with: tokokupuro-cli ai " + ai.id + " FILE\n" + missed.request;
    error = writeOutputFile(path, text, mode_);
  }
  // Taken after the file is written, so that a slow disk does not hold up other threads here.
  const std::lock_guard lock(mutex_);
  ++missed_;
  if (!dir_.empty()) {
    if (error) {
      failed_ = true;
      std::fprintf(stderr, "%s: cannot write the fault log: %s\n", path.c_str(), describeInEnglish(error).c_str());
    } else {
      ++written_;
    }
    return;
  }
  Shown shown{gameIndex, aiIndex, missed.move, who + ", " + where + ": " + missed.reason};
  // Sorted on insertion, then cut from the end: with games 1, 2, 3, 5 and 8 held, game 4 goes in
  // and 8 drops out.
  first_.insert(std::upper_bound(first_.begin(), first_.end(), shown), std::move(shown));
  if (first_.size() > MissedDecisionsShown) first_.pop_back();
}

bool FaultLog::finish() {
  if (missed_ == 0) return true;
  if (!dir_.empty()) {
    std::fprintf(stderr, "%s: %lld %s moved no pair; %lld written to %s\n", command_.c_str(), missed_,
                 missed_ == 1 ? "decision" : "decisions", written_, dir_.c_str());
    return !failed_;
  }
  // "the first five" is spelled out, so it must change along with MissedDecisionsShown.
  std::fprintf(stderr, "%s: %lld %s moved no pair%s:\n", command_.c_str(), missed_,
               missed_ == 1 ? "decision" : "decisions", missed_ > MissedDecisionsShown ? "; the first five" : "");
  for (const Shown& s : first_) std::fprintf(stderr, "  %s\n", s.line.c_str());
  std::fprintf(stderr, "  --fault-log DIR writes every one as a position file that `ai` asks again\n");
  return true;
}

}  // namespace cli
