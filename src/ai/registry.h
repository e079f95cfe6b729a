#pragma once
// The eight built-in AIs: numbers and functions (their names are in game/ai_names.h).
#include "board/board.h"
#include "game/ai_names.h"
#include "game/sequence.h"

// Every AI: its own copies of the board and of the sequence rotated so that pair 0 is the
// current pair; returns a placement, or (-1, -1) for none.
using AiFunction = Move (*)(Board board, NextSequence next);

// Runs AI `number` on the two copies; (-1, -1) without calling anything outside 0..7.
Move DispatchAi(int number, Board board, NextSequence next);
