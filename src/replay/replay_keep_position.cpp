/*
 * Judges whether the replay can give the game back and, if not, writes the position next to it.
 * The warning text is also the decision: when it is empty, nothing is printed and no position file
 * is written.
 */
#include "replay/replay_keep_position.h"

#include "sys/console.h"
#include "position/position_save.h"
#include "replay/replay_rebuild.h"

namespace {

bool startsFromEmptyBoard(const GameState& g) {
  Board empty;
  initBoard(empty);
  return g.startBoard == empty;
}

std::string besidePath(const std::string& replayPath) {
  const std::size_t dot = replayPath.rfind('.');
  const std::size_t slash = replayPath.rfind('/');
  // A dot counts only after the last slash: "./replay/0007.rep" becomes "./replay/0007.txt", while
  // in "./replay" the dot at 0 precedes the slash at 1, so ".txt" goes after the whole path.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? replayPath.substr(0, dot) : replayPath) + ".txt";
}

}  // namespace

std::string replayLossWarning(const GameState& g) {
  if (g.boardEdited) return "マウスでの盤面の編集はリプレイに保存されません";
  if (!startsFromEmptyBoard(g))
    return "ロードした局面の盤面はリプレイに保存されません (リプレイは空の盤面から始まります)";
  // Only a game without edits is judged move by move: an edit changes the recorded positions.
  if (const int move = firstRebuildMismatch(g)) {
    return std::to_string(move) +
           "手目はリプレイでは遊んだときと違う結果になります "
           "(埋まったマスに置いた組、または14段目に残った子)";
  }
  return {};
}

void keepPositionBesideReplay(const GameState& g, const std::string& replayPath, Console& console) {
  const std::string warning = replayLossWarning(g);
  if (warning.empty()) return;
  console.print("注意: %s。今の局面を局面ファイルにも保存します.\n", warning.c_str());
  writePositionFile(g, besidePath(replayPath), console);
}
