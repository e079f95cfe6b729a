/*
 * Saves, copies or pastes a position: the clipboard is handled here, while building, writing and
 * loading the position text is left to the position functions.
 */
#include "app/position_commands.h"

#include "app/key_table.h"
#include "platform/kit.h"
#include "position/position_load.h"
#include "position/position_save.h"
#include "sys/console.h"

namespace {

constexpr const char* ClipboardName = "クリップボード";

void copyPosition(const GameState& g, Console& console) {
  // Non-zero means the copy failed; the game is only read here, so it stays as it was.
  if (kit::setClipboardText(positionText(g)) != 0) {
    console.print("局面をクリップボードにコピーできませんでした\n");
    return;
  }
  console.print("局面をクリップボードにコピーしました.\n");
}

void pastePosition(GameState& g, Console& console) {
  const std::optional<std::string> text = kit::clipboardText();
  // No text ends the paste before the game is touched; an empty string still goes to the loader.
  if (!text) {
    console.print("%s\n局面をロードできませんでした: テキストがありません\n", ClipboardName);
    return;
  }
  loadPastedPosition(g, ClipboardName, *text, console);
}

}  // namespace

void runPositionCommand(GameState& g, PositionCommand command, Console& console) {
  switch (command) {
    case PositionCommand::SaveFile: savePositionFile(g, console); break;
    case PositionCommand::Copy: copyPosition(g, console); break;
    case PositionCommand::Paste: pastePosition(g, console); break;
  }
}

void runPositionCommands(App& app, const InputState& in) { runKeys(app, in, PositionKeys); }
