#pragma once
// The built-in AIs, declared from the table in builtin_ais.inc: Move Name(Board, NextSequence).
#include "board/board.h"
#include "game/sequence.h"

#define BUILTIN_AI(name, function) Move function(Board board, NextSequence next);
#include "ai/builtin/builtin_ais.inc"
#undef BUILTIN_AI
