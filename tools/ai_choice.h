#pragma once
// How every subcommand that takes an AI reads it: a number as the selector shows it, or a
// name, built-in or external, plus the options that bring external AIs in. Any subcommand
// calls takeAiOptions on its arguments first, then parseAiChoice on each AI argument.
#include <optional>
#include <string_view>
#include <vector>

#include "cli_common.h"

namespace cli {

// Usage text for the options below, to append to a subcommand's usage.
inline constexpr const char* AiOptionsUsage =
    "  --ai-file FILE         external AIs from FILE instead of data/ais.txt\n"
    "  --ai-cmd \"PROGRAM ARGS\" a one-off external AI (named after the command)\n"
    "  --ai-timeout MS        time limit for one answer of every external AI\n";

struct AiOptions {
  std::vector<int> commandAis;  // the numbers of the --ai-cmd AIs, in order
};

// Takes --ai-file, --ai-cmd and --ai-timeout out of `args` wherever they stand and loads the
// external AIs (data/ais.txt without --ai-file). Broken lines of the file are reported on
// standard error and skipped. False, with a message, on a bad option or a missing --ai-file.
bool takeAiOptions(Args& args, AiOptions& out);

// An AI by number or by name; otherwise prints the AI list on standard error, gives nothing.
std::optional<int> parseAiChoice(std::string_view text);

}  // namespace cli
