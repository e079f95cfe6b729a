// Bytes from the fuzzer go through the replay reader and its validation; whatever it accepts
// is rebuilt into a game, which must then hold everything a live game holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "game/history.h"
#include "game/turn.h"
#include "replay/replay_format.h"
#include "replay/replay_rebuild.h"

namespace {

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "replay_fuzz: %s\n", what);
  std::abort();
}

bool wallsIntact(const Board& b) {
  for (int x = 0; x < BoardColumns; ++x)
    if (b.at(x, 0) != Wall) return false;
  for (int y = 0; y < BoardRows; ++y)
    if (b.at(0, y) != Wall || b.at(BoardColumns - 1, y) != Wall) return false;
  return true;
}

bool pairCanStand(const GameState& g) { return isValidPlacement(Move{g.pairX, g.pairRotation}); }

void checkRebuiltGame(GameState& g, const ReplayRecord& record) {
  require(g.moveIndex == record.moveCount && g.redoLimit == record.moveCount, "count");
  require(g.stepState == Control && pairCanStand(g), "current pair");
  require(g.board == g.history[g.moveIndex].board, "board is the last snapshot");
  require(g.totalScore == g.history[g.moveIndex].totalScore, "score is the last snapshot");
  for (int i = 0; i <= g.moveIndex; ++i) require(wallsIntact(g.history[i].board), "walls");

  // Back to the start and forward again: every position undo and redo reach is one a pair
  // can stand at, and a drop there keeps the walls.
  while (g.moveIndex > 0) {
    undoMove(g);
    require(pairCanStand(g), "pair after undo");
  }
  while (g.moveIndex < g.redoLimit) {
    redoMove(g);
    require(pairCanStand(g), "pair after redo");
  }
  if (g.moveIndex > 0) undoMove(g);
  dropPair(g);
  while (g.stepState != Control) {
    g.stepTimer = 0;
    advanceChain(g);
  }
  require(wallsIntact(g.board), "walls after a drop");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static GameState* game = new GameState();
  const std::span<const std::uint8_t> bytes(data, size);
  const ReplayReadResult read = readReplay(bytes);
  if (!read.record) {
    require(!read.problem.empty(), "a rejection gives its reason");
    return 0;
  }
  const ReplayBytes written = writeReplay(*read.record);
  require(std::memcmp(written.data(), data, ReplayFileSize) == 0, "write gives back the bytes read");
  rebuildReplay(*game, *read.record);
  checkRebuiltGame(*game, *read.record);
  return 0;
}
