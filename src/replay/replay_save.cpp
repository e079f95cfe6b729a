// saveReplay: the S key.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "sys/console.h"
#include "sys/output_file.h"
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
  std::error_code ignored;
  if (std::filesystem::is_directory(ReplayFolder, ignored)) return true;
  if (std::filesystem::exists(std::filesystem::symlink_status(ReplayFolder, ignored))) {
    reportFailure("./replay", "フォルダではないものがあります");
  } else {
    reportFailure("./replay", "フォルダを作成できません (" + error.message() + ")");
  }
  return false;
}

// Why a new replay file could not be written, in the console's words.
std::string saveProblem(const FileError& error) {
  if (error.problem == FileProblem::CannotOpen)
    return std::string("ファイルを作成できません (") + std::strerror(error.systemError) + ")";
  return describeInJapanese(error);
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
    std::error_code untested;  // a name that cannot be tested is left to the exclusive create
    if (std::filesystem::exists(path, untested)) continue;
    // Exclusive create: a name taken since the existence test (or a link placed there) is
    // skipped, never written through; a failed write leaves no file behind.
    const FileError error =
        writeOutputFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        WriteMode::CreateNew);
    if (error.problem == FileProblem::AlreadyExists) continue;
    if (error) {
      reportFailure(path, saveProblem(error));
      return false;
    }
    consolePrintf("%s\nリプレイを保存しました.\n", path.c_str());
    keepPositionBesideReplay(g, path);
    return true;
  }
  reportFailure("./replay", "0000から9999までの番号がすべて使われています");
  return false;
}
