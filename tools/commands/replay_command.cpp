// `replay FILE`: the replay loaded as a drop on the window loads it, then one line per move.
// A file that is not a replay gets the window's message, on standard error.
#include <cstdio>

#include "sys/console.h"
#include "commands/commands.h"
#include "replay/replay_io.h"
#include "replay/replay_rebuild.h"

namespace cli {

int replayCommand(Console& console, const Args& args, AiRegistry&) {
  if (args.size() != 1) {
    std::fputs("usage: tokokupuro-cli replay FILE\n", stderr);
    return ExitUsage;
  }
  const ReplayFileRead read = readReplayFile(std::string(args[0]));
  if (!read.record) {
    std::fputs(read.message.c_str(), stderr);
    return ExitFailure;
  }
  console.print("%s", read.message.c_str());
  GameState game;
  const std::vector<LoadRuleChain> chains = rebuildReplay(game, *read.record);

  console.print("move column rotation chain chain_score total_score\n");
  for (int e = 0; e < game.moveIndex; ++e) {
    console.print("%4d %6d %8d %5d %11d %11d\n", e + 1, game.history[e].x, game.history[e].rotation,
                  chains[e].count, game.history[e + 1].totalScore - game.history[e].totalScore,
                  game.history[e + 1].totalScore);
  }
  console.print("final board:\n");
  printBoard(game.board, console);
  return ExitOk;
}

}  // namespace cli
