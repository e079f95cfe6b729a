#pragma once
// The run command: hands AI `number` copies of the board and of the sequence rotated to
// the current pair, logs the run on `console`, and moves the current pair to the result
// when it is one of the 22 placements. Returns the AI's decision as it came. External AIs run
// the same way: their lines and faults appear between the start and the end line.
#include <string>

#include "ai/decision.h"
#include "board/board.h"
#include "game/game_state.h"
#include "sys/console.h"

class AiPlayer;
class AiRegistry;

Decision runAi(GameState& g, AiRegistry& registry, int number, Console& console);

// The same run with a player of the caller's own (one per thread when playing side by side).
Decision runAi(GameState& g, AiPlayer& player, Console& console);

// The C key: the run, then a console line when the answer is not one of the 22 placements
// (a fault has said its own line already).
Decision askAi(GameState& g, AiRegistry& registry, int number, Console& console);

// That line, e.g. "> Result:(7,1) is not one of the 22 placements; the pair stays where it was".
std::string wrongAnswerLine(Move answer);
