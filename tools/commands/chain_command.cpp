// `chain POSITION`: the position's board played out by the chain rule of the preview and
// the AIs (at most 20 steps), without a pair being placed.
#include <string>

#include "board/chain.h"
#include "sys/console.h"
#include "commands/commands.h"

namespace cli {

namespace {
std::string joined(const std::vector<std::int32_t>& sizes) {
  std::string text;
  for (std::int32_t size : sizes) {
    if (!text.empty()) text += ' ';
    text += std::to_string(size);
  }
  return text;
}
}  // namespace

int chainCommand(const Args& args) {
  if (args.size() != 1) {
    std::fputs("usage: tokokupuro-cli chain POSITION\n", stderr);
    return ExitUsage;
  }
  Position position;
  if (!loadPositionFile(std::string(args[0]), position)) return ExitUsage;

  Board board = position.board;
  ChainResult result;
  resolveChain(board, result);
  consolePrintf("score: %d\n", result.score);
  consolePrintf("chains: %d\n", result.chainCount);
  for (std::size_t i = 0; i < result.steps.size(); ++i) {
    const ChainStep& step = result.steps[i];
    consolePrintf("step %zu: erased %d, colours %d, groups %s, score %d\n", i + 1, step.erased,
                  step.colorCount, joined(step.groupSizes).c_str(), stepScore(step, static_cast<int>(i)));
  }
  consolePrintf("final board:\n");
  printBoard(board);
  return ExitOk;
}

}  // namespace cli
