#pragma once
// The subcommands of tokokupuro-cli; each takes the arguments after its name and returns
// the process exit code.
#include "play/cli_common.h"

namespace cli {
int aiCommand(const Args& args);
int chainCommand(const Args& args);
int analyseCommand(const Args& args);
int replayCommand(const Args& args);
int selfplayCommand(const Args& args);
int compareCommand(const Args& args);
int mergeCommand(const Args& args);
int benchCommand(const Args& args);
int tuneCommand(const Args& args);
}  // namespace cli
