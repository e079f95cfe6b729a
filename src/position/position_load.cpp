/*
 * Starts a game from position text, dropped as a file or pasted. Both routes check size and
 * content, then call loadPositionText, which touches the game only after parsing succeeds. The
 * dropped route returns whether it dealt with the file, the pasted one whether a game started.
 */
#include "position/position_load.h"

#include "sys/console.h"
#include "sys/input_file.h"
#include "sys/printable_text.h"
#include "position/position_game.h"
#include "position/position_text.h"

namespace {

constexpr const char* NotText = "テキストではありません (UTF-8 で、タブ・CR・LF のほかに制御文字のないものを読みます)";

// A file's name comes from outside, as the file does.
void reportRejected(const std::string& source, const std::string& problem, Console& console) {
  console.print("%s\n局面をロードできませんでした: %s\n", printableText(source).c_str(), problem.c_str());
}

void reportTooLarge(const std::string& source, Console& console) {
  reportRejected(source, describeInJapanese(FileError{FileProblem::TooLarge, 0, {}, TextFileLimit}), console);
}

}  // namespace

bool loadPositionText(GameState& g, const std::string& source, std::string_view text, Console& console) {
  Position position;
  PositionError error;
  if (!parsePosition(text, position, error)) {
    reportRejected(
        source,
        std::to_string(error.line) + "行目 " + std::to_string(error.column) + "列目: " + error.japanese,
        console);
    return false;
  }
  console.print("%s\n局面をロードしました.\n", printableText(source).c_str());
  startGameFromPosition(g, position);
  return true;
}

bool loadDroppedPosition(GameState& g, const std::string& path, Console& console) {
  // One byte past the limit tells a text that is too long from one that fits.
  const InputFile file = readInputFile(path, TextFileLimit + 1, PastLimit::Ignore);
  if (file.error) return false;
  const bool tooLong = file.bytes.size() > TextFileLimit;
  // A longer file may be cut inside a multi-byte character, which cutShort lets pass as text.
  if (!isPositionText(file.bytes, tooLong)) return false;
  if (tooLong) {
    reportTooLarge(path, console);
    return true;
  }
  // The result is ignored: a text that fails to parse has been reported and still counts as dealt
  // with.
  loadPositionText(g, path, file.bytes, console);
  return true;
}

bool loadPastedPosition(GameState& g, const std::string& source, std::string_view text, Console& console) {
  // Size comes first here, so an oversized paste is reported even when it is not text; a dropped
  // one goes unreported.
  if (text.size() > TextFileLimit) {
    reportTooLarge(source, console);
    return false;
  }
  if (!isPositionText(text)) {
    reportRejected(source, NotText, console);
    return false;
  }
  return loadPositionText(g, source, text, console);
}
