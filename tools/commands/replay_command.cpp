// `replay FILE`: the replay loaded as a drop on the window loads it, then one line per move.
// A file that is not a replay gets the window's message, on standard error.
#include "board/chain.h"
#include "sys/console.h"
#include "board/groups.h"
#include "commands/commands.h"
#include "replay/replay_io.h"
#include "replay/replay_rebuild.h"

namespace cli {

namespace {
// The chain length of move e, found by playing the move again on the board before it with
// the loader's own rule: the trial placement, then vanish and fall while anything fires, with
// no cap on the length. The loader keeps only the totals, so the count is recomputed here.
int rebuiltChainLength(const GameState& g, int e) {
  Board board = g.historyBoard[e];
  trialPlacement(board, Move{g.historyX[e], g.historyRotation[e]}, axisColorOf(g.sequence, e),
                 childColorOf(g.sequence, e));
  int length = 0;
  while (hasFiringGroup(board)) {
    ChainStep step;
    eraseGroups(board, step);
    applyGravity(board);
    ++length;
  }
  return length;
}
}  // namespace

int replayCommand(const Args& args) {
  if (args.size() != 1) {
    std::fputs("usage: tokokupuro-cli replay FILE\n", stderr);
    return ExitUsage;
  }
  const ReplayFileRead read = readReplayFile(std::string(args[0]));
  if (!read.record) {
    std::fputs(read.message.c_str(), stderr);
    return ExitFailure;
  }
  consolePrintf("%s", read.message.c_str());
  GameState game;
  rebuildReplay(game, *read.record);

  consolePrintf("move column rotation chain chain_score total_score\n");
  for (int e = 0; e < game.moveIndex; ++e) {
    consolePrintf("%4d %6d %8d %5d %11d %11d\n", e + 1, game.historyX[e], game.historyRotation[e],
                  rebuiltChainLength(game, e), game.historyTotalScore[e + 1] - game.historyTotalScore[e],
                  game.historyTotalScore[e + 1]);
  }
  consolePrintf("final board:\n");
  printBoard(game.board);
  return ExitOk;
}

}  // namespace cli
