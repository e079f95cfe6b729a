#pragma once
// The keys that move positions between the window, files and the clipboard: save the
// position to ./position/NNNN.txt, copy it to the clipboard as text, and start a game from a
// position text on the clipboard. They use keys nothing else is bound to.
#include <array>

#include "game/game_state.h"
#include "game/input_state.h"

enum class PositionCommand { SaveFile, Copy, Paste };

struct PositionKey {
  int key;
  PositionCommand command;
  bool controlOnly;  // saving and copying do nothing mid-chain, when there is no pair in play
};

// In test order.
inline constexpr std::array<PositionKey, 3> PositionKeys{{
    {Key::W, PositionCommand::SaveFile, true},
    {Key::Y, PositionCommand::Copy, true},
    {Key::V, PositionCommand::Paste, false},
}};

void runPositionCommand(GameState& g, PositionCommand command);

// Runs the command of every position key pressed on this frame that its step state allows.
void runPositionCommands(GameState& g, const InputState& in);
