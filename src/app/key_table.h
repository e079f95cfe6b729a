#pragma once
// Every key the window binds, in one table (key_table.cpp): its code, its name as the README's
// key table writes it, where in the frame it is tested, whether it needs the pair under
// control, and its command. A key's command runs on the first frame of its press; rows are
// tested in table order and every pressed row runs, independently of the others. Binding a
// new key is one row of the table plus its code in game/input_state.h.
#include <span>

#include "app/app.h"
#include "game/input_state.h"

// The three places in a frame that test keys, in frame order.
enum class KeyStage {
  EveryState,  // before the step machine: the game keys that work at any time
  Pair,        // in the step machine, after the mouse edit, when the step began in Control
  Position,    // after the step machine: the position keys, on the state it left
};

inline constexpr int NoKey = -1;

struct KeyBinding {
  int key;           // a code of game/input_state.h
  const char* name;  // as the README's key table writes it
  int keypadKey;     // the same command on the keypad, or NoKey; both pressed run it once
  const char* keypadName;
  KeyStage stage;
  // Works only while the pair is under control, as the key's stage begins.
  bool controlOnly;
  // Most commands act on the game; the edit colour, help and NEXT count keys on the settings,
  // the others on the window's playback, overlay, strip or AI selector.
  void (*run)(App& app);
};

// The whole table, grouped by stage in frame order.
extern const std::span<const KeyBinding> KeyTable;

// The table's rows of each stage.
extern const std::span<const KeyBinding> EveryStateKeys;
extern const std::span<const KeyBinding> PairKeys;
extern const std::span<const KeyBinding> PositionKeys;

// Runs, in order, the command of every row in `rows` whose key or keypad key is on the first
// frame of its press and whose step-state condition holds.
void runKeys(App& app, const InputState& in, std::span<const KeyBinding> rows);
