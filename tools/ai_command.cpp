// `ai N POSITION`: the C key of the window on a written-down position.
#include "ai/runner.h"
#include "commands.h"
#include "position/position_game.h"

namespace cli {

int aiCommand(const Args& args) {
  if (args.size() != 2) {
    std::fputs("usage: tokokupuro-cli ai N POSITION\n", stderr);
    return ExitUsage;
  }
  const auto number = parseAiNumber(args[0]);
  if (!number) return ExitUsage;
  Position position;
  if (!loadPositionFile(std::string(args[1]), position)) return ExitUsage;

  GameState game;
  startGameFromPosition(game, position);
  runAi(game, *number);
  return ExitOk;
}

}  // namespace cli
