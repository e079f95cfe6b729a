#pragma once
// The built-in AIs, declared from the table in builtin_ais.inc as
// Move Name(Board, NextSequence, int runNumber, Console&).
#include "board/board.h"
#include "game/sequence.h"
#include "sys/console.h"

// Every built-in AI: its own copies of the board and of the sequence rotated so that pair 0
// is the current pair, and the number of this run among the runs of this AI by the player that
// asks (a registry or an AiPlayer), from 1, and the console for the lines it prints; returns a
// placement, or (-1, -1) for none.
using AiFunction = Move (*)(Board board, NextSequence next, int runNumber, Console& console);

#define BUILTIN_AI(name, function) \
  Move function(Board board, NextSequence next, int runNumber, Console& console);
#include "ai/builtin/builtin_ais.inc"
#undef BUILTIN_AI
