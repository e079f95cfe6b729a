// `ai N POSITION`: the C key of the window on a written-down position.
#include <cstdio>

#include "ai/runner.h"
#include "play/ai_choice.h"
#include "commands/commands.h"
#include "position/position_game.h"

namespace cli {

int aiCommand(Console& console, const Args& given, AiRegistry& ais) {
  Args args = given;
  AiOptions ai{ais};
  if (!takeAiOptions(args, ai)) return ExitUsage;
  // With one --ai-cmd the AI argument may be left out.
  const bool implied = args.size() == 1 && ai.commandAis.size() == 1;
  if (args.size() != 2 && !implied) {
    std::fprintf(stderr,
                 "usage: tokokupuro-cli ai N|NAME POSITION [options]\n       tokokupuro-cli ai --ai-cmd "
                 "\"PROGRAM ARGS\" POSITION\n%s",
                 AiOptionsUsage);
    return ExitUsage;
  }
  const auto choice =
      implied ? std::optional<AiChoice>(aiChoiceOf(ai, ai.commandAis.front())) : parseAiChoice(ai, args[0]);
  if (!choice) return ExitUsage;
  Position position;
  if (!loadPositionFile(std::string(args.back()), position)) return ExitUsage;

  GameState game;
  startGameFromPosition(game, position);
  return askAi(game, ais, choice->number, console).placed() ? ExitOk : ExitNoPlacement;
}

}  // namespace cli
