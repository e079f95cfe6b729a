#include "app/position_commands.h"

#include "app/key_table.h"
#include "platform/kit.h"
#include "position/position_load.h"
#include "position/position_save.h"
#include "sys/console.h"

namespace {

constexpr const char* ClipboardName = "クリップボード";

void copyPosition(const GameState& g) {
  if (kit::setClipboardText(positionText(g)) != 0) {
    consolePrintf("局面をクリップボードにコピーできませんでした\n");
    return;
  }
  consolePrintf("局面をクリップボードにコピーしました.\n");
}

void pastePosition(GameState& g) {
  const std::optional<std::string> text = kit::clipboardText();
  if (!text) {
    consolePrintf("%s\n局面をロードできませんでした: テキストがありません\n", ClipboardName);
    return;
  }
  loadPastedPosition(g, ClipboardName, *text);
}

}  // namespace

void runPositionCommand(GameState& g, PositionCommand command) {
  switch (command) {
    case PositionCommand::SaveFile: savePositionFile(g); break;
    case PositionCommand::Copy: copyPosition(g); break;
    case PositionCommand::Paste: pastePosition(g); break;
  }
}

void runPositionCommands(App& app, const InputState& in) { runKeys(app, in, PositionKeys); }
