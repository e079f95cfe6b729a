#include "app/key_table.h"

#include <algorithm>
#include <array>

#include "app/chain_playback.h"
#include "app/commands.h"
#include "app/gtr_template.h"
#include "app/log_panel.h"
#include "app/placement_overlay.h"
#include "app/position_commands.h"
#include "game/history.h"
#include "game/pair_moves.h"
#include "game/turn.h"
#include "replay/replay_io.h"

namespace {

template <CellCode Color>
void chooseEditColor(App& app) {
  app.settings.editColor = Color;
}

// A row whose command acts on the game only; what it returns is not needed.
template <auto Command>
void onGame(App& app) {
  Command(app.game);
}

// Within a stage, in test order: of the edit colours pressed together the last one wins, and
// in the pair stage a drop that starts a chain still lets the later rows run.
constexpr auto Table = std::to_array<KeyBinding>({
    {Key::Num0, "0", Key::Pad0, "keypad 0", KeyStage::EveryState, false, chooseEditColor<Empty>},
    {Key::Num1, "1", Key::Pad1, "keypad 1", KeyStage::EveryState, false, chooseEditColor<Red>},
    {Key::Num2, "2", Key::Pad2, "keypad 2", KeyStage::EveryState, false, chooseEditColor<Blue>},
    {Key::Num3, "3", Key::Pad3, "keypad 3", KeyStage::EveryState, false, chooseEditColor<Yellow>},
    {Key::Num4, "4", Key::Pad4, "keypad 4", KeyStage::EveryState, false, chooseEditColor<Green>},
    {Key::Num5, "5", Key::Pad5, "keypad 5", KeyStage::EveryState, false, chooseEditColor<Garbage>},
    {Key::T, "T", NoKey, nullptr, KeyStage::EveryState, false, [](App& app) { initialiseGame(app.game); }},
    {Key::R, "R", NoKey, nullptr, KeyStage::EveryState, false, onGame<retryGame>},
    {Key::S, "S", NoKey, nullptr, KeyStage::EveryState, false,
     [](App& app) { saveReplay(app.game, *app.console); }},
    {Key::F1, "F1", NoKey, nullptr, KeyStage::EveryState, false,
     [](App& app) { app.settings.helpVisible = !app.settings.helpVisible; }},
    {Key::UpArrow, "↑", NoKey, nullptr, KeyStage::EveryState, false, onGame<undoMove>},
    {Key::PadPlus, "keypad +", NoKey, nullptr, KeyStage::EveryState, false,
     [](App& app) { increaseNextCount(app.settings); }},
    {Key::Minus, "−", Key::PadMinus, "keypad −", KeyStage::EveryState, false,
     [](App& app) { decreaseNextCount(app.settings); }},
    // Pause and step act on a playing chain, before the step machine plays this frame's part.
    {Key::Space, "Space", NoKey, nullptr, KeyStage::EveryState, false,
     [](App& app) { togglePause(app.chainPlayback, app.game); }},
    {Key::Period, ".", NoKey, nullptr, KeyStage::EveryState, false,
     [](App& app) { stepHalf(app.chainPlayback, app.game); }},
    {Key::Tab, "Tab", NoKey, nullptr, KeyStage::EveryState, false,
     [](App& app) { cyclePace(app.chainPlayback); }},
    {Key::A, "A", NoKey, nullptr, KeyStage::EveryState, false,
     [](App& app) { app.placementOverlay.visible = !app.placementOverlay.visible; }},
    {Key::L, "L", NoKey, nullptr, KeyStage::EveryState, false,
     [](App& app) { showLogPanel(app.logPanel, !app.logPanel.visible); }},

    {Key::DownArrow, "↓", NoKey, nullptr, KeyStage::Pair, true, onGame<dropPair>},
    {Key::RightArrow, "→", NoKey, nullptr, KeyStage::Pair, true, onGame<movePairRight>},
    {Key::LeftArrow, "←", NoKey, nullptr, KeyStage::Pair, true, onGame<movePairLeft>},
    {Key::Z, "Z", NoKey, nullptr, KeyStage::Pair, true, onGame<rotatePairLeft>},
    {Key::X, "X", NoKey, nullptr, KeyStage::Pair, true, onGame<rotatePairRight>},
    {Key::C, "C", NoKey, nullptr, KeyStage::Pair, true,
     [](App& app) { RunSelectedAi(app.game, app.aiSelector, *app.console); }},
    {Key::F, "F", NoKey, nullptr, KeyStage::Pair, true, onGame<redoMove>},
    {Key::D, "D", NoKey, nullptr, KeyStage::Pair, true, [](App& app) { DumpGtrTemplate(*app.console); }},

    // Saving and copying do nothing mid-chain, when there is no pair in play.
    {Key::W, "W", NoKey, nullptr, KeyStage::Position, true,
     [](App& app) { runPositionCommand(app.game, PositionCommand::SaveFile, *app.console); }},
    {Key::Y, "Y", NoKey, nullptr, KeyStage::Position, true,
     [](App& app) { runPositionCommand(app.game, PositionCommand::Copy, *app.console); }},
    {Key::V, "V", NoKey, nullptr, KeyStage::Position, false,
     [](App& app) { runPositionCommand(app.game, PositionCommand::Paste, *app.console); }},
});

constexpr bool groupedInFrameOrder() {
  return std::is_sorted(Table.begin(), Table.end(),
                        [](const KeyBinding& a, const KeyBinding& b) { return a.stage < b.stage; });
}
static_assert(groupedInFrameOrder(), "the key table lists its stages in frame order");

// The step machine runs the pair stage only in Control, so its rows must say so.
static_assert(std::all_of(Table.begin(), Table.end(),
                          [](const KeyBinding& k) { return k.stage != KeyStage::Pair || k.controlOnly; }),
              "every pair-stage key is control-only");

constexpr std::span<const KeyBinding> rowsOf(KeyStage stage) {
  const auto inStage = [stage](const KeyBinding& k) { return k.stage == stage; };
  const auto first = std::find_if(Table.begin(), Table.end(), inStage);
  const auto last = std::find_if_not(first, Table.end(), inStage);
  return {first, last};
}

bool pressedNow(const InputState& in, const KeyBinding& k) {
  return in.pressed(k.key) || (k.keypadKey != NoKey && in.pressed(k.keypadKey));
}

}  // namespace

constinit const std::span<const KeyBinding> KeyTable = Table;
constinit const std::span<const KeyBinding> EveryStateKeys = rowsOf(KeyStage::EveryState);
constinit const std::span<const KeyBinding> PairKeys = rowsOf(KeyStage::Pair);
constinit const std::span<const KeyBinding> PositionKeys = rowsOf(KeyStage::Position);

void runKeys(App& app, const InputState& in, std::span<const KeyBinding> rows) {
  // Taken once: a command that starts a chain does not stop the later rows of its stage.
  const bool pairUnderControl = app.game.stepState == Control;
  for (const KeyBinding& k : rows) {
    if (!pressedNow(in, k)) continue;
    if (k.controlOnly && !pairUnderControl) continue;
    k.run(app);
  }
}
