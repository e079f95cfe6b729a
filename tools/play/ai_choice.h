#pragma once
// How every subcommand that takes an AI reads it: a number as the selector shows it, or a
// name, built-in or external, plus the options that bring external AIs in. A subcommand calls
// takeAiOptions on its arguments first, then parseAiChoice (or parseAiList) on its AI
// arguments, all on the registry that tokokupuro-cli's main built; each worker that plays games
// then makes its own AiPlayer of every AI, so every worker owns its external AI process.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ai/ai_player.h"
#include "ai/registry.h"
#include "board/board.h"
#include "game/sequence.h"
#include "play/cli_common.h"
#include "sys/console.h"

namespace cli {

// Usage text for the options below, to append to a subcommand's usage.
inline constexpr const char* AiOptionsUsage =
    "  --ai-file FILE         external AIs from FILE instead of data/ais.txt\n"
    "  --ai-cmd \"PROGRAM ARGS\" a one-off external AI (named by its greeting)\n"
    "  --ai-cmd \"PROGRAM ARGS | OPTION=VALUE ...\"\n"
    "                         the same with values for options the program declares\n"
    "                         (named by its greeting and the settings: 'greedy.py min_chain=3')\n"
    "  --ai-timeout MS        time limit for one answer of every external AI\n";

// What a command chooses its AIs from: the registry, and what the options brought into it.
struct AiOptions {
  explicit AiOptions(AiRegistry& ais) : registry(ais) {}
  AiRegistry& registry;
  std::vector<int> commandAis;  // the numbers of the --ai-cmd AIs, in order
  // The external AIs whose settings were held against their program's greeting already.
  std::unordered_set<int> settingsChecked;
};

// Takes --ai-file, --ai-cmd and --ai-timeout out of `args` wherever they stand and loads the
// external AIs into the registry of `out` (data/ais.txt without --ai-file). Broken lines of the
// file are reported on standard error and skipped. False, with a message, on a bad option or a
// missing --ai-file.
bool takeAiOptions(Args& args, AiOptions& out);

struct AiChoice {
  std::string id;    // how files and tables name the AI: its registry number
  std::string name;  // the AI's own name, as the selector shows it
  int number = -1;   // registry number
  const AiRegistry* registry = nullptr;  // where the number counts

  bool isExternal() const { return registry->external(number) != nullptr; }
  // A player of its own, for one worker.
  std::shared_ptr<AiPlayer> player() const { return std::make_shared<AiPlayer>(*registry, number); }
};

// The choice for registry number `number`. The first time an external AI with settings is
// chosen, its program is started once to read its greeting, and the settings of options it does
// not declare (and the declarations it got wrong) are told on standard error.
AiChoice aiChoiceOf(AiOptions& ais, int number);

// An AI by number or by name; otherwise prints the AI list on standard error, gives nothing.
std::optional<AiChoice> parseAiChoice(AiOptions& ais, std::string_view text);

// A comma-separated list of AIs, each as parseAiChoice takes it, none twice.
std::optional<std::vector<AiChoice>> parseAiList(AiOptions& ais, std::string_view text);

// Decides one placement: the AI's copies of the board and of the rotated sequence in, its
// decision out (any answer, including one that is no placement, or a fault).
using MoveChooser = std::function<Decision(Board board, NextSequence next)>;

// A chooser that asks `player`, which it keeps alive, with the AI's lines going to `console`.
MoveChooser chooserOf(std::shared_ptr<AiPlayer> player, Console& console);

}  // namespace cli
