#pragma once
// The subcommands of tokokupuro-cli; each takes the arguments after its name and returns
// the process exit code.
#include "play/cli_common.h"

class AiRegistry;

namespace cli {
int aiCommand(const Args& args, AiRegistry& ais);
int chainCommand(const Args& args, AiRegistry& ais);
int analyseCommand(const Args& args, AiRegistry& ais);
int replayCommand(const Args& args, AiRegistry& ais);
int selfplayCommand(const Args& args, AiRegistry& ais);
int compareCommand(const Args& args, AiRegistry& ais);
int mergeCommand(const Args& args, AiRegistry& ais);
int benchCommand(const Args& args, AiRegistry& ais);
int tuneCommand(const Args& args, AiRegistry& ais);
}  // namespace cli
