// Every placement of a pair analysed: reach by the window's keys, taken start cells, the drop
// played out as the window plays it, the preview beside it, and the settled well's figures.
#include "game/placement_analysis.h"

#include <gtest/gtest.h>

#include <string>

#include "game/pair_moves.h"
#include "game_fixture.h"
#include "support/board_text.h"
#include "support/quiet_console.h"

namespace {

// Column 4 full to the hidden row 13, columns 1 and 2 full to row 12; the red child of (1,2)
// lands on the blue of (1,12) and makes four reds with (1,10), (1,11) and (2,12).
const Board TallColumns = boardFromRows({
    "...B..", "BR.Y..", "RG.B..", "RY.Y..", "YG.B..", "GY.Y..", "YG.B..",
    "GY.Y..", "YG.B..", "GY.Y..", "YG.B..", "GY.Y..", "YG.B..",
});

// '1' for each reachable placement, in PlacementTable order: Down 1..6, Right 1..5, Up 1..6,
// Left 2..6.
std::string reachText(const std::array<bool, PlacementTable.size()>& reached) {
  std::string text;
  for (const bool r : reached) text += r ? '1' : '0';
  return text;
}

Board withTakenCells(std::initializer_list<std::pair<int, int>> cells) {
  Board b;
  initBoard(b);
  for (const auto& [x, y] : cells) b.at(x, y) = Garbage;
  return b;
}

}  // namespace

TEST(PlacementAnalysis, ReachIsWhatTheKeysCanDoFromTheSpawn) {
  struct Case {
    const char* name;
    Board board;
    const char* reach;  // Down 1..6 | Right 1..5 | Up 1..6 | Left 2..6
  };
  Board empty;
  initBoard(empty);
  const Case cases[] = {
      {"empty well", empty, "111111" "11111" "111111" "11111"},
      // Row 13 taken in column 4 stops the pair there; row 12 taken in columns 1 and 2 forbids
      // turning Down over them; turning Right at column 3 pushes the pair to column 2.
      {"tall columns", TallColumns, "001000" "11000" "111000" "11000"},
      // Both sides of the spawn taken: no sideways turn, and so no way to Down either.
      {"boxed in", withTakenCells({{2, 13}, {4, 13}}), "000000" "00000" "001000" "00000"},
      // The spawn's own cells taken: the pair still appears there and can leave, but never
      // comes back past them with a blob in column 3.
      {"spawn taken", withTakenCells({{3, 13}, {3, 14}}), "111111" "10111" "111111" "11011"},
  };
  for (const Case& c : cases) EXPECT_EQ(reachText(reachablePlacements(c.board)), c.reach) << c.name;
}

// What the analysis says a placement does is what the window does when the pair stands there
// and Down is pressed, frame by frame with the waits, for every placement.
TEST(PlacementAnalysis, EachDropIsTheWindowsDropFrameByFrame) {
  const Board boards[] = {
      boardFromRows({"G.....", "B.....", "R..G.G", "RBBBGG"}),
      boardFromRows({".....*", "Y...BB", "YG.*RB", "GRB*RG", "GGRBYY", "RRBBYG"}),
      TallColumns,
  };
  const std::pair<CellCode, CellCode> pairs[] = {{Red, Red}, {Blue, Yellow}, {Red, Red}};
  for (std::size_t b = 0; b < std::size(boards); ++b) {
    const auto [axis, child] = pairs[b];
    const PlacementOutcomes outcomes = analysePlacements(boards[b], axis, child);
    for (std::size_t i = 0; i < PlacementTable.size(); ++i) {
      App app{quietConsole()};
      GameState& g = app.game;
      newGame(g);
      setBoard(g, boards[b]);
      setPair(g, 0, axis, child);
      g.pairX = PlacementTable[i].x;
      g.pairRotation = PlacementTable[i].r;
      playFrame(app, pressing({Key::DownArrow}));
      for (int frame = 0; frame < 100 * ChainWaitFrames && g.moveIndex == 0; ++frame) playIdleFrames(app, 1);
      ASSERT_EQ(g.moveIndex, 1) << "the turn never settled";

      const PlacementOutcome& out = outcomes[i];
      const std::string where = "board " + std::to_string(b) + " placement " + std::to_string(i);
      EXPECT_EQ(out.move, PlacementTable[i]) << where;
      EXPECT_EQ(out.score, g.totalScore) << where;
      EXPECT_EQ(out.settled, g.board) << where;
      EXPECT_EQ(out.chainCount, g.chainCount) << where;
      int stepSum = 0;
      for (const PlayedStep& s : out.steps) stepSum += s.score;
      EXPECT_EQ(stepSum, out.score) << where;
    }
  }
}

TEST(PlacementAnalysis, TakenStartCellsAreOverwrittenWhereThePreviewSeesNothing) {
  const PlacementOutcomes outcomes = analysePlacements(TallColumns, Red, Red);
  const PlacementOutcome& over = outcomes[placementIndex({1, Down})];
  EXPECT_FALSE(over.free);
  EXPECT_FALSE(over.reachable);
  EXPECT_EQ(over.chainCount, 1);
  EXPECT_EQ(over.score, 40);
  ASSERT_EQ(over.steps.size(), 1u);
  EXPECT_EQ(over.steps[0].step.groupSizes, std::vector<std::int32_t>{4});
  EXPECT_EQ(over.previewChainCount, 0);
  EXPECT_EQ(over.previewScore, 0);
  // Out of the keys' reach but with free cells: the preview and the drop agree.
  const PlacementOutcome& beyond = outcomes[placementIndex({6, Up})];
  EXPECT_TRUE(beyond.free);
  EXPECT_FALSE(beyond.reachable);
  EXPECT_EQ(beyond.previewScore, beyond.score);
}

TEST(PlacementAnalysis, FiguresOfTheSettledWell) {
  struct Case {
    const char* name;
    Board board;
    Move move;
    std::array<int, 6> heights;
    int twos, threes;
    bool ends;
  };
  Board empty;
  initBoard(empty);
  Board spawnColumnOfEleven;
  initBoard(spawnColumnOfEleven);
  for (int y = 1; y <= 11; ++y) spawnColumnOfEleven.at(3, y) = y % 2 ? Blue : Yellow;
  const Case cases[] = {
      {"a flat red pair", empty, {1, Right}, {1, 1, 0, 0, 0, 0}, 1, 0, false},
      {"a red pair on a red", boardFromRows({"R....."}), {1, Up}, {3, 0, 0, 0, 0, 0}, 0, 1, false},
      // The child rests in row 13, where it joins no group: the red of row 12 stands alone.
      {"up the spawn column", spawnColumnOfEleven, {3, Up}, {0, 0, 13, 0, 0, 0}, 0, 0, true},
      {"beside the spawn column", spawnColumnOfEleven, {4, Up}, {0, 0, 11, 2, 0, 0}, 1, 0, false},
  };
  for (const Case& c : cases) {
    const PlacementOutcome out = analysePlacements(c.board, Red, Red)[placementIndex(c.move)];
    EXPECT_EQ(out.heights, c.heights) << c.name;
    EXPECT_EQ(out.groupsOfTwo, c.twos) << c.name;
    EXPECT_EQ(out.groupsOfThree, c.threes) << c.name;
    EXPECT_EQ(out.endsGame, c.ends) << c.name;
  }
}

TEST(PlacementAnalysis, RankedByScoreThenChainThenTableOrder) {
  PlacementOutcomes outcomes;
  outcomes[3].score = 40, outcomes[3].chainCount = 1;
  outcomes[5].score = 360, outcomes[5].chainCount = 2;
  outcomes[7].score = 360, outcomes[7].chainCount = 3;
  outcomes[9].score = 40, outcomes[9].chainCount = 1;
  const auto order = rankedByScore(outcomes);
  EXPECT_EQ(order[0], 7);
  EXPECT_EQ(order[1], 5);
  EXPECT_EQ(order[2], 3);
  EXPECT_EQ(order[3], 9);
  EXPECT_EQ(order[4], 0);
  EXPECT_EQ(order[PlacementTable.size() - 1], static_cast<int>(PlacementTable.size()) - 1);
}
