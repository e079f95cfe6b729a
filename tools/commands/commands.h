#pragma once
// The subcommands of tokokupuro-cli; each takes the console it prints on, the arguments after
// its name and the AIs, and returns the process exit code.
#include "play/cli_common.h"
#include "sys/console.h"

class AiRegistry;

namespace cli {
int aiCommand(Console& console, const Args& args, AiRegistry& ais);
int chainCommand(Console& console, const Args& args, AiRegistry& ais);
int analyseCommand(Console& console, const Args& args, AiRegistry& ais);
int replayCommand(Console& console, const Args& args, AiRegistry& ais);
int selfplayCommand(Console& console, const Args& args, AiRegistry& ais);
int compareCommand(Console& console, const Args& args, AiRegistry& ais);
int mergeCommand(Console& console, const Args& args, AiRegistry& ais);
int benchCommand(Console& console, const Args& args, AiRegistry& ais);
int tuneCommand(Console& console, const Args& args, AiRegistry& ais);
}  // namespace cli
