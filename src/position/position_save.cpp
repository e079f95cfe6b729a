/*
 * Writes the text of positionText to a numbered or a named file; during a chain that text holds
 * the board from before the drop.
 */
#include "position/position_save.h"

#include "sys/console.h"
#include "sys/numbered_save.h"
#include "sys/output_file.h"
#include "position/position_game.h"

namespace {

constexpr std::string_view Saved = "局面";

}  // namespace

std::string positionText(const GameState& g) { return formatPosition(positionOf(g)); }

std::optional<std::string> savePositionFile(const GameState& g, Console& console) {
  return saveNumbered(NumberedFolder{"position", ".txt", Saved}, positionText(g), console);
}

bool writePositionFile(const GameState& g, const std::string& path, Console& console) {
  // CreateNew refuses a path that already exists, so an earlier file is reported, not overwritten.
  if (const FileError error = writeOutputFile(path, positionText(g), WriteMode::CreateNew)) {
    reportSaveFailure(Saved, path, describeInJapanese(error), console);
    return false;
  }
  console.print("%s\n局面を保存しました.\n", path.c_str());
  return true;
}
