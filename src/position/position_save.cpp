#include "position/position_save.h"

#include <cstdio>
#include <filesystem>

#include "sys/console.h"
#include "sys/output_file.h"
#include "position/position_game.h"

namespace {

constexpr const char* PositionFolder = "position";
constexpr int PositionNames = 10000;

void reportFailure(const std::string& where, const std::string& problem) {
  consolePrintf("%s\n局面を保存できませんでした: %s\n", where.c_str(), problem.c_str());
}

std::string positionPath(int number) {
  char path[256];
  std::snprintf(path, sizeof path, "./position/%04d.txt", number);
  return path;
}

// Creates the folder on the first save; anything else already at its name ends the save.
// A failed create also reports something else at the name as "File exists", so what stands
// there is looked at before the error is believed.
bool ensurePositionFolder() {
  std::error_code error;
  if (std::filesystem::create_directory(PositionFolder, error)) {
    consolePrintf("positionフォルダを作成しました\n");
    return true;
  }
  std::error_code ignored;
  if (std::filesystem::is_directory(PositionFolder, ignored)) return true;
  if (std::filesystem::exists(std::filesystem::symlink_status(PositionFolder, ignored))) {
    reportFailure("./position", "フォルダではないものがあります");
  } else {
    reportFailure("./position", "フォルダを作成できません (" + error.message() + ")");
  }
  return false;
}

}  // namespace

std::string positionText(const GameState& g) { return formatPosition(positionOf(g)); }

std::optional<std::string> savePositionFile(const GameState& g) {
  if (!ensurePositionFolder()) return std::nullopt;
  const std::string text = positionText(g);
  for (int number = 0; number < PositionNames; ++number) {
    const std::string path = positionPath(number);
    const FileError error = writeOutputFile(path, text, WriteMode::CreateNew);
    if (error.problem == FileProblem::AlreadyExists) continue;
    if (error) {
      reportFailure(path, describeInJapanese(error));
      return std::nullopt;
    }
    consolePrintf("%s\n局面を保存しました.\n", path.c_str());
    return path;
  }
  reportFailure("./position", "0000から9999までの番号がすべて使われています");
  return std::nullopt;
}

bool writePositionFile(const GameState& g, const std::string& path) {
  if (const FileError error = writeOutputFile(path, positionText(g), WriteMode::CreateNew)) {
    reportFailure(path, describeInJapanese(error));
    return false;
  }
  consolePrintf("%s\n局面を保存しました.\n", path.c_str());
  return true;
}
