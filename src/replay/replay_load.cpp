// loadReplay: a replay file dropped on the window.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "board/console.h"
#include "replay/replay_io.h"
#include "replay/replay_rebuild.h"

namespace {

void reportRejected(const std::string& path, const std::string& problem) {
  consolePrintf("%s\nリプレイをロードできませんでした: %s\n", path.c_str(), problem.c_str());
}

}  // namespace

bool loadReplay(GameState& g, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    consolePrintf("オープンに失敗:%s\n", path.c_str());
    return false;
  }
  std::array<std::uint8_t, ReplayFileSize> buffer{};
  const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), file);
  const bool readFailed = std::ferror(file) != 0;
  const int readError = errno;
  std::fclose(file);
  if (readFailed) {
    reportRejected(path, std::string("読み込みに失敗しました (") + std::strerror(readError) + ")");
    return false;
  }

  // The whole file is checked before the game is touched, so a bad file changes nothing.
  const ReplayReadResult read = readReplay(std::span(buffer.data(), size));
  if (!read.record) {
    reportRejected(path, read.problem);
    return false;
  }
  consolePrintf("%s\nリプレイをロードしました.\n", path.c_str());
  rebuildReplay(g, *read.record);
  return true;
}
