/*
 * Turns position text into a new game. The text is parsed into a local position first and the game
 * is touched after that succeeds, so a rejected text leaves it as it was. For a file, the content
 * decides whether it counts as a position at all, and the result says whether the file was
 * claimed, not whether a game started.
 */
#include "position/position_load.h"

#include "sys/console.h"
#include "sys/input_file.h"
#include "position/position_game.h"
#include "position/position_text.h"

namespace {

void reportRejected(const std::string& source, const std::string& problem) {
  consolePrintf("%s\n局面をロードできませんでした: %s\n", source.c_str(), problem.c_str());
}

}  // namespace

bool loadPositionText(GameState& g, const std::string& source, std::string_view text) {
  Position position;
  PositionError error;
  if (!parsePosition(text, position, error)) {
    reportRejected(source, std::to_string(error.line) + "行目 " + std::to_string(error.column) +
                               "列目: " + error.japanese);
    return false;
  }
  consolePrintf("%s\n局面をロードしました.\n", source.c_str());
  startGameFromPosition(g, position);
  return true;
}

bool loadDroppedPosition(GameState& g, const std::string& path) {
  // One byte past the limit tells a text that is too long from one that fits.
  const InputFile file = readInputFile(path, TextFileLimit + 1, PastLimit::Ignore);
  if (file.error) return false;
  const bool tooLong = file.bytes.size() > TextFileLimit;
  // Tested before the size complaint, so an oversized binary is passed on without a message.
  if (!isPositionText(file.bytes, tooLong)) return false;
  if (tooLong) {
    reportRejected(path, describeInJapanese(FileError{FileProblem::TooLarge, 0, {}, TextFileLimit}));
    return true;
  }
  // The result is dropped on purpose: a text that fails to parse has been reported and must not
  // reach the replay loader.
  loadPositionText(g, path, file.bytes);
  return true;
}
