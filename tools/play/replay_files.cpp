#include "play/replay_files.h"

#include <cstdio>
#include <filesystem>

#include "replay/replay_format.h"
#include "replay/replay_rebuild.h"

namespace cli {

namespace {
// An AI id as it may stand in a file name.
std::string fileNamePart(const std::string& id) {
  std::string part;
  for (char c : id) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    part += plain ? c : '_';
  }
  return part;
}
bool cannotWrite(const std::string& path, const FileError& error) {
  std::fprintf(stderr, "%s: cannot write the replay: %s; nothing was played\n", path.c_str(),
               describeInEnglish(error).c_str());
  return false;
}
}  // namespace

std::string gameFileStem(const AiChoice& ai, std::uint32_t seed, int gameIndex) {
  char name[64];
  std::snprintf(name, sizeof name, "-seed%u-game%04d", seed, gameIndex + 1);
  return "ai" + fileNamePart(ai.id) + name;
}

bool makeRunFolder(const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) std::fprintf(stderr, "%s: cannot create the folder: %s\n", dir.c_str(), error.message().c_str());
  return !error;
}

std::string replayPath(const std::string& dir, const AiChoice& ai, std::uint32_t seed, int gameIndex) {
  return (std::filesystem::path(dir) / (gameFileStem(ai, seed, gameIndex) + ".rep")).string();
}

bool prepareReplayFolder(const std::string& dir, const std::vector<std::string>& paths, WriteMode mode) {
  if (!makeRunFolder(dir)) return false;
  // Checked as the save will check it: a dangling symbolic link counts as taken, and even with
  // --overwrite a folder, a FIFO or a device at a name is never replaced.
  for (const std::string& path : paths) {
    const FileError taken = checkOutputTarget(path, mode);
    if (taken.problem == FileProblem::AlreadyExists) {
      std::fprintf(stderr,
                   "%s: already exists; nothing was played. Choose another folder, or give --overwrite to "
                   "replace the replays of the same AI, seed and game\n",
                   path.c_str());
      return false;
    }
    if (taken) return cannotWrite(path, taken);
  }
  // A folder where no file can be made (read-only, no write access) is found now, not when the
  // first game is over: a temporary file is made beside the first replay's name and dropped.
  if (!paths.empty()) {
    OutputFile probe;
    if (const FileError error = probe.open(paths.front(), WriteMode::Replace))
      return cannotWrite(paths.front(), error);
  }
  return true;
}

bool saveGameReplay(const GameState& g, const std::string& path, WriteMode mode) {
  const ReplayRecord record = replayRecordOf(g);
  if (const std::string problem = replayProblem(record); !problem.empty()) {
    std::fprintf(stderr, "%s: not saved: %s\n", path.c_str(), problem.c_str());
    return false;
  }
  const ReplayBytes bytes = writeReplay(record);
  const FileError error = writeOutputFile(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), mode);
  if (error) {
    std::fprintf(stderr, "%s: cannot write the replay: %s\n", path.c_str(), describeInEnglish(error).c_str());
    return false;
  }
  return true;
}

}  // namespace cli
