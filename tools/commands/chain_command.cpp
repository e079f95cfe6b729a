// `chain POSITION`: the position's board played out by the chain rule of the preview and
// the AIs (at most 20 steps), without a pair being placed.
#include <cstdio>
#include <string>

#include "board/chain.h"
#include "sys/console.h"
#include "commands/commands.h"

namespace cli {

int chainCommand(Console& console, const Args& args, AiRegistry&) {
  if (args.size() != 1) {
    std::fputs("usage: tokokupuro-cli chain POSITION\n", stderr);
    return ExitUsage;
  }
  Position position;
  if (!loadPositionFile(std::string(args[0]), position)) return ExitUsage;

  Board board = position.board;
  ChainResult result;
  resolveChain(board, result);
  console.print("score: %d\n", result.score);
  console.print("chains: %d\n", result.chainCount);
  for (std::size_t i = 0; i < result.steps.size(); ++i) {
    const int index = static_cast<int>(i);
    console.print("%s\n",
                  chainStepLine(index + 1, result.steps[i], stepScore(result.steps[i], index)).c_str());
  }
  console.print("final board:\n");
  printBoard(board, console);
  return ExitOk;
}

}  // namespace cli
