#pragma once
// The eight built-in AIs: numbers, names and functions.
#include <string>
#include <vector>

#include "board/board.h"
#include "game/sequence.h"

// Every AI: its own copies of the board and of the sequence rotated so that pair 0 is the
// current pair; returns a placement, or (-1, -1) for none.
using AiFunction = Move (*)(Board board, NextSequence next);

inline constexpr int AiCount = 8;

// The name of AI `number`, or "-" outside 0..7.
const char* AiName(int number);

// The eight names in number order, for the selector.
std::vector<std::string> aiNameList();

// Runs AI `number` on the two copies; (-1, -1) without calling anything outside 0..7.
Move DispatchAi(int number, Board board, NextSequence next);
