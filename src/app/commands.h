#pragma once
// The key commands of the frame update, each run on the first frame of its key press and
// tested in a fixed order; every pressed key's command runs, independently of the others.
// They wire the keys to the game, the AIs and the files, so they live in the application.
#include "game/game_state.h"
#include "game/input_state.h"

// Edit colour (0..5, main row or keypad; the last key tested wins), initialise, retry,
// save, help, undo, NEXT count up and down: these work in every step state.
void runEveryStateCommands(GameState& g, const InputState& in);

// Mouse edit, drop, move right, move left, rotate left, rotate right, AI, redo, template
// dump: only in Control. The tests all run even when an earlier one changed the state.
void runControlCommands(GameState& g, const InputState& in);

// The step machine's part of the frame: the pair commands in Control, otherwise the next
// half-step of the playing chain.
void runStepMachine(GameState& g, const InputState& in);

// Runs the AI chosen in the selector and moves the pair where it says (the C key).
void RunSelectedAi(GameState& g);

// The NEXT count: no upper bound, never below 0 (keys and on-screen buttons alike).
void increaseNextCount(GameState& g);
void decreaseNextCount(GameState& g);
