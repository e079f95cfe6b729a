// saveReplay: the S key.
#include <cstring>
#include <optional>
#include <string>

#include "sys/console.h"
#include "sys/numbered_save.h"
#include "replay/replay_io.h"
#include "replay/replay_keep_position.h"
#include "replay/replay_rebuild.h"

namespace {

// Why a new replay file could not be written, in the console's words.
std::string saveProblem(const FileError& error) {
  if (error.problem == FileProblem::CannotOpen)
    return std::string("ファイルを作成できません (") + std::strerror(error.systemError) + ")";
  return describeInJapanese(error);
}

}  // namespace

bool saveReplay(const GameState& g, Console& console) {
  const ReplayRecord record = replayRecordOf(g);
  // Tested first, so that a game that is too long is reported with its own move count beside the
  // maximum.
  if (record.moveCount > ReplayMaxMoves) {
    console.print(
        "リプレイを保存できませんでした: %d手のゲームは長すぎてリプレイ形式に収まりません (最大%d手)\n",
        record.moveCount, ReplayMaxMoves);
    return false;
  }
  if (const std::string problem = replayProblem(record); !problem.empty()) {
    console.print("リプレイを保存できませんでした: %s\n", problem.c_str());
    return false;
  }
  const ReplayBytes bytes = writeReplay(record);
  // saveNumbered prints success and failure itself, so an empty result needs no further message
  // here.
  const std::optional<std::string> path =
      saveNumbered(NumberedFolder{"replay", ".rep", "リプレイ", saveProblem},
                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), console);
  if (!path) return false;
  // Comes after the replay has its name, because the position file borrows its number:
  // ./replay/0012.rep is joined by ./replay/0012.txt. The return value speaks for the replay
  // alone.
  keepPositionBesideReplay(g, *path, console);
  return true;
}
