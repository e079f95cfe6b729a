#pragma once
// Which AIs a command plays: parsed from the command line once, then turned into a player
// by each worker that plays games, so every worker owns its AI instance.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "game/sequence.h"

namespace cli {

struct AiChoice {
  std::string id;    // how files and tables name the AI: the registry number for a built-in AI
  std::string name;  // the AI's own name, as the selector shows it
  int number = -1;   // registry number of a built-in AI
};

// Decides one placement: the AI's copies of the board and of the rotated sequence in, its
// answer out (anything, including an invalid placement).
using AiPlayer = std::function<Move(Board board, NextSequence next)>;

// One AI given as a registry number or a registry name; otherwise prints the AI list on
// standard error and gives nothing.
std::optional<AiChoice> parseAiChoice(std::string_view text);

// A comma-separated list of AIs, each as parseAiChoice takes it, none twice.
std::optional<std::vector<AiChoice>> parseAiList(std::string_view text);

// A fresh player for one worker.
AiPlayer makeAiPlayer(const AiChoice& choice);

}  // namespace cli
