// The position files shipped in examples/ load, and play as their comments say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/turn.h"
#include "position/position_file.h"
#include "position/position_game.h"
#include "position_fixture.h"

namespace fs = std::filesystem;

namespace {

// The variable lets the test run from any directory; when it is unset, examples/ is looked up
// under the current one.
fs::path examplesFolder() {
  const char* source = std::getenv("TOKOKUPURO_SOURCE_DIR");
  return fs::path(source ? source : ".") / "examples";
}

// Brings the game back to Control, where the next pair can be dropped. It does nothing if the game
// is already there.
void playOut(GameState& g) {
  while (g.stepState != Control) g.stepTimer = 0, advanceChain(g);
}

}  // namespace

TEST(PositionExamples, EveryExampleLoads) {
  int examples = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(examplesFolder())) {
    if (entry.path().extension() != ".txt") continue;
    ++examples;
    Position position;
    PositionError error;
    EXPECT_TRUE(parsePosition(readText(entry.path().string()), position, error))
        << entry.path() << ": " << error.english;
  }
  // With no .txt file the loop checks nothing, so an empty folder would otherwise pass.
  EXPECT_GT(examples, 0) << "no position files in " << examplesFolder();
}

TEST(PositionExamples, NearlyFullFillsTheSpawnColumnAfterFourPairs) {
  Position position;
  PositionError error;
  ASSERT_TRUE(parsePosition(readText((examplesFolder() / "nearly-full.txt").string()), position, error))
      << error.english;
  GameState g;
  startGameFromPosition(g, position);
  for (int move = 1; move <= 4; ++move) {
    // Checked before each drop, so the cell has to be filled by the fourth pair and no earlier.
    EXPECT_EQ(g.board.at(SpawnColumn, 12), Empty) << "before move " << move;
    dropPair(g);
    playOut(g);
  }
  EXPECT_NE(g.board.at(SpawnColumn, 12), Empty);
}
