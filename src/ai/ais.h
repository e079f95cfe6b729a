/*
 * Declares one free function per AI, each taking its own copies of the board and the sequence and
 * returning the chosen placement as a Move.
 */
#pragma once
// The eight built-in AIs, by registry number.
#include "board/board.h"
#include "game/sequence.h"

Move AiSearch(Board board, NextSequence next);        // 0 "AItest"
Move AiMaxFire(Board board, NextSequence next);       // 1
Move AiMaxFireAhead(Board board, NextSequence next);  // 2
Move AiRandom(Board board, NextSequence next);        // 3
Move AiSimple(Board board, NextSequence next);        // 4
Move AiTest2(Board board, NextSequence next);         // 5
Move AiDebug(Board board, NextSequence next);         // 6
Move AiOpening(Board board, NextSequence next);       // 7
