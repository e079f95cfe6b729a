// saveReplay: the S key.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "board/console.h"
#include "replay/replay_io.h"
#include "replay/replay_keep_position.h"
#include "replay/replay_rebuild.h"

namespace {

constexpr const char* ReplayFolder = "replay";
constexpr int ReplayNames = 10000;

void reportFailure(const std::string& where, const std::string& problem) {
  consolePrintf("%s\nリプレイを保存できませんでした: %s\n", where.c_str(), problem.c_str());
}

std::string replayPath(int number) {
  char path[256];
  std::snprintf(path, sizeof path, "./replay/%04d.rep", number);
  return path;
}

// Creates the folder on the first save. A folder that is already there is fine; anything
// else in its place, or a folder that cannot be made, ends the save.
bool ensureReplayFolder() {
  std::error_code error;
  if (std::filesystem::create_directory(ReplayFolder, error)) {
    consolePrintf("replayフォルダを作成しました\n");
    return true;
  }
  if (error) {
    reportFailure("./replay", "フォルダを作成できません (" + error.message() + ")");
    return false;
  }
  if (!std::filesystem::is_directory(ReplayFolder, error)) {
    reportFailure("./replay", "フォルダではないものがあります");
    return false;
  }
  return true;
}

enum class WriteOutcome { Written, NameTaken, Failed };

// Writes all of `bytes` to a new file at `path`. "x" makes the open fail rather than empty a
// file that appeared since the name was found free. On failure `reason` says why and no part
// of the file is left behind.
WriteOutcome writeNewFile(const std::string& path, const ReplayBytes& bytes, std::string& reason) {
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (!file) {
    if (errno == EEXIST) return WriteOutcome::NameTaken;
    reason = std::string("ファイルを作成できません (") + std::strerror(errno) + ")";
    return WriteOutcome::Failed;
  }
  errno = 0;
  const bool allWritten = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;  // flushes, so a full disk shows up here
  if (allWritten && closed) return WriteOutcome::Written;
  reason = "書き込みに失敗しました";
  if (errno != 0) reason += std::string(" (") + std::strerror(errno) + ")";
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return WriteOutcome::Failed;
}

}  // namespace

bool saveReplay(const GameState& g) {
  const ReplayRecord record = replayRecordOf(g);
  if (record.moveCount > ReplayMaxMoves) {
    consolePrintf(
        "リプレイを保存できませんでした: %d手のゲームは長すぎてリプレイ形式に収まりません (最大%d手)\n",
        record.moveCount, ReplayMaxMoves);
    return false;
  }
  if (const std::string problem = replayProblem(record); !problem.empty()) {
    consolePrintf("リプレイを保存できませんでした: %s\n", problem.c_str());
    return false;
  }
  if (!ensureReplayFolder()) return false;

  const ReplayBytes bytes = writeReplay(record);
  for (int number = 0; number < ReplayNames; ++number) {
    const std::string path = replayPath(number);
    std::error_code error;  // a name that cannot be tested is left to the exclusive open
    if (std::filesystem::exists(path, error)) continue;
    std::string reason;
    switch (writeNewFile(path, bytes, reason)) {
      case WriteOutcome::Written:
        consolePrintf("%s\nリプレイを保存しました.\n", path.c_str());
        keepPositionBesideReplay(g, path);
        return true;
      case WriteOutcome::NameTaken: continue;
      case WriteOutcome::Failed: reportFailure(path, reason); return false;
    }
  }
  reportFailure("./replay", "0000から9999までの番号がすべて使われています");
  return false;
}
