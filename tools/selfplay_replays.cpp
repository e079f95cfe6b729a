/*
 * Turns a game state into a replay record, checks it, serialises it and writes it to a file; a
 * failure at any of these checks is reported on standard error and returned as false.
 */
#include "selfplay_replays.h"

#include <cstdio>
#include <filesystem>

#include "replay/replay_format.h"
#include "replay/replay_rebuild.h"

namespace cli {

bool saveSelfplayReplay(const GameState& g, const std::string& dir, std::uint32_t seed, int gameIndex) {
  char name[64];
  std::snprintf(name, sizeof name, "seed%u-game%04d.rep", seed, gameIndex + 1);
  const std::string path = (std::filesystem::path(dir) / name).string();

  const ReplayRecord record = replayRecordOf(g);
  // Checked before the file is opened, so a rejected record leaves a file already at that path
  // untouched.
  if (const std::string problem = replayProblem(record); !problem.empty()) {
    std::fprintf(stderr, "%s: not saved: %s\n", path.c_str(), problem.c_str());
    return false;
  }
  const ReplayBytes bytes = writeReplay(record);
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    std::fprintf(stderr, "%s: cannot write the replay\n", path.c_str());
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // fclose comes first in the test so that the file is closed even after a short write.
  if (std::fclose(out) != 0 || !written) {
    std::fprintf(stderr, "%s: cannot write the replay\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace cli
