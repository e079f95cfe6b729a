/*
 * Tests the search AI from its parts up to its printed output. A board is copied into a walled
 * SearchGrid, SearchSimulate plays a chain on that grid in place and returns its score, and
 * SearchEvaluate gives a position a value, or none when it is lost. SearchNode collects the
 * surviving placements as candidates and goes deeper below them, and AiSearch ranks these and
 * returns the first placement of the best path. The last test covers the run counter, which is
 * kept per player.
 */
#include "ai/builtin/search_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/ai_player.h"
#include "ai/builtin/ais.h"
#include "ai/registry.h"
#include "board/chain.h"
#include "search_test_support.h"

namespace {
// The last string is row 1 and the first is the highest row given, as in a drawing of the board.
SearchGrid gridOf(std::initializer_list<const char*> rows) {
  return searchGridFromBoard(boardFromRows(rows));
}

SearchGrid emptyGrid() {
  Board b;
  initBoard(b);
  return searchGridFromBoard(b);
}

// The move compared is the first placement of the candidate's path, which below depth 0 is not the
// one that led to its position.
bool hasCandidate(const std::vector<SearchCandidate>& list, int value, Move move) {
  return std::any_of(list.begin(), list.end(), [&](const SearchCandidate& c) {
    return c.value == value && c.x == move.x && c.r == move.r;
  });
}

// "print : N" -> N
int printCounterOf(const std::string& line) {
  EXPECT_EQ(line.rfind("print : ", 0), 0u) << line;
  return std::stoi(line.substr(8));
}
}  // namespace

TEST(SearchGrid, CopiesRowsOneToThirteenUnderACeilingOfWalls) {
  Board b = boardFromRows({"R.....", "......", "......", "......", "......", "......", "......", "......",
                           "......", "......", "......", "......", "B....G"});
  b.at(3, 14) = Yellow;  // a blob in row 14 never reaches the grid
  b.at(2, 15) = Green;
  const SearchGrid grid = searchGridFromBoard(b);

  EXPECT_EQ(grid.at(1, 13), Red);
  EXPECT_EQ(grid.at(1, 1), Blue);
  EXPECT_EQ(grid.at(6, 1), Green);
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(grid.at(x, 0), Wall) << x;
    EXPECT_EQ(grid.at(x, 14), Wall) << x;
  }
  for (int y = 0; y < 15; ++y) {
    EXPECT_EQ(grid.at(0, y), Wall) << y;
    EXPECT_EQ(grid.at(7, y), Wall) << y;
  }
  b.at(3, 14) = Empty;
  b.at(2, 15) = Empty;
  EXPECT_EQ(searchGridFromBoard(b), grid);
  // Column 1 holds blobs only in rows 1 and 13, so the height is the row of the topmost blob and
  // not a count.
  EXPECT_EQ(searchColumnHeight(grid, 1), 13);
  EXPECT_EQ(searchColumnHeight(grid, 3), 0);
}

TEST(SearchSimulate, ScoresOrdinaryChainsLikeTheGame) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> rows;
    int score;
  };
  // In the two-step chain the four reds clear for 40; the blue of column 1 then drops to row 1
  // beside the other three, and that second step adds 320. In the last case the reds hold up four
  // blues and four yellows, which come together in the same step.
  const Case cases[] = {
      {"nothing fires", {"RRB...", "BBR..."}, 0},
      {"one group of 4", {"RRRR.."}, 40},
      {"two-step chain", {"B.....", "RBBB..", "RRR..."}, 360},
      {"4 red and 5 blue", {"RRRRBB", "...BBB"}, 450},
      {"group of 11", {"RRRRRR", "RRRRR."}, 1100},
      {"four colours of 4", {"RRBBYY", "RRBBYY", "GGGG.."}, 1920},
      {"second step of two colours", {"...Y..", "YYYB..", "BBB...", "RRRR.."}, 40 + 880},
  };
  for (const Case& c : cases) {
    Board b = boardFromRows(c.rows);
    // The grid must be taken before resolveChain, which plays the chain out on b itself.
    SearchGrid grid = searchGridFromBoard(b);
    ChainResult rule;
    resolveChain(b, rule);
    const int score = SearchSimulate(grid);
    EXPECT_EQ(score, rule.score) << c.name;
    EXPECT_EQ(score, c.score) << c.name;
    EXPECT_EQ(grid, searchGridFromBoard(b)) << c.name;
  }
}

TEST(SearchSimulate, ClearsATouchingRowThirteenBlobWithoutScoringIt) {
  // Rows 13 down to 1: a red four in rows 10..12 touching a red blob in row 13.
  Board b = boardFromRows({"R.....", "R.....", "R.....", "RR....", "BY....", "YB....", "BY....", "YB....",
                           "BY....", "YB....", "BY....", "YB....", "BY...."});
  SearchGrid grid = searchGridFromBoard(b);

  EXPECT_EQ(SearchSimulate(grid), 40);  // the four only: a group of 5 would score 100
  EXPECT_EQ(grid.at(1, 13), Empty);
  // Both columns end at the checkered rows 1 to 9. Had the row-13 red stayed, it would have fallen
  // to row 10 and made column 1 ten high.
  EXPECT_EQ(searchColumnHeight(grid, 1), 9);
  EXPECT_EQ(searchColumnHeight(grid, 2), 9);

  // The game keeps the row-13 blob: it falls into the gap instead.
  ChainResult rule;
  resolveChain(b, rule);
  EXPECT_EQ(rule.score, 40);
  EXPECT_EQ(b.at(1, 10), Red);
}

TEST(SearchSimulate, ClearsTouchingGarbageWithoutCountingIt) {
  SearchGrid grid = gridOf({"*....*", "RRRR.."});
  EXPECT_EQ(SearchSimulate(grid), 40);  // counted with the garbage it would be 50
  EXPECT_EQ(grid, gridOf({".....*"}));  // the far garbage stays and falls
}

TEST(SearchEvaluate, ThrowsOutOnlyLostPositions) {
  struct Case {
    int x, y;
    bool lost;
  };
  // The cells bracket the limits: in columns 1 and 6 row 13 is lost and row 12 kept, while in the
  // inner columns row 11 is lost and row 10 kept.
  const Case cases[] = {
      {1, 13, true},  {6, 13, true},  {3, 12, true},  {2, 11, true},  {5, 12, true},  {4, 11, true},
      {1, 12, false}, {6, 12, false}, {1, 11, false}, {6, 11, false}, {3, 10, false},
  };
  for (const Case& c : cases) {
    SearchGrid grid = emptyGrid();
    grid.at(c.x, c.y) = Garbage;  // floating: the evaluation has no gravity unless something vanishes
    EXPECT_EQ(SearchEvaluate(grid).has_value(), !c.lost) << c.x << "," << c.y;
  }
}

// The shape values expected in these tests equal 10 minus the gap between the highest and the
// lowest column, so heights 3 and 0 give 7 and an empty grid gives 10.
TEST(SearchEvaluate, AddsTheBestSingleBlobChainOrTheChainScoreToTheShape) {
  // Heights 3, 0, 0, 0, 0, 0: shape 7; a red on top or beside sets off 40.
  SearchGrid stack = gridOf({"R.....", "R.....", "R....."});
  EXPECT_EQ(SearchEvaluate(stack), 47);

  // A chain already on the grid: max(chain score 40, potential 0) + shape 10.
  SearchGrid firing = gridOf({"RRRR.."});
  EXPECT_EQ(SearchEvaluate(firing), 50);

  // Fewer than 20 empty cells halve the potential: a red at (6, 12) scores 40, counted 20.
  Board crowded = garbageColumns({12, 10, 10, 10, 10, 8});
  // Column 6 rises to 11, so 63 of the 72 cells in rows 1 to 12 are filled and 9 are empty.
  // Heights now run from 10 to 12, which makes the shape 8.
  for (int y = 9; y <= 11; ++y) crowded.at(6, y) = Red;
  SearchGrid crowdedGrid = searchGridFromBoard(crowded);
  EXPECT_EQ(SearchEvaluate(crowdedGrid), 20 + 8);
}

// A lost position is told by the empty optional, so -1 is an ordinary value and a negative number
// must not be used to drop a candidate.
TEST(SearchEvaluate, APositionWorthMinusOneStaysACandidate) {
  // Heights 11, 0, 0, 0, 0, 0 after the pair: shape 10 - 11 = -1, nothing can fire.
  const SearchGrid start = searchGridFromBoard(garbageColumns({9, 0, 0, 0, 0, 0}));
  SearchGrid position = start;
  position.at(1, 10) = Red;
  position.at(1, 11) = Blue;
  EXPECT_EQ(SearchEvaluate(position), -1);

  std::vector<SearchCandidate> candidates;
  SearchNode(start, {{{Red, Blue}, {Red, Blue}, {Red, Blue}}}, 0, 0, NoMove, candidates);
  EXPECT_TRUE(hasCandidate(candidates, -1, {1, Up}));
  EXPECT_TRUE(hasCandidate(candidates, -1, {1, Down}));
}

TEST(SearchNode, RanksAFlatPlacementAboveAStandingOneOnAnEmptyGrid) {
  std::vector<SearchCandidate> candidates;
  SearchNode(emptyGrid(), {{{Red, Blue}, {Red, Blue}, {Red, Blue}}}, 0, 0, NoMove, candidates);
  // Six columns with two upright ways each and five neighbouring column pairs with two flat ways
  // each make 12 + 10 = 22.
  ASSERT_EQ(candidates.size(), 22u);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    EXPECT_EQ(candidates[i].x, SearchDrops[i].move.x) << i;
    EXPECT_EQ(candidates[i].r, SearchDrops[i].move.r) << i;
  }
  EXPECT_TRUE(hasCandidate(candidates, 9, {1, Right}));
  EXPECT_TRUE(hasCandidate(candidates, 8, {1, Up}));
}

// Turning a one-colour pair round gives the same board, so Down and Left would only repeat Up and
// Right. The columns must also match the first eleven entries of SearchDrops, so reordering that
// table affects this test.
TEST(SearchNode, TriesAPairOfEqualColoursInElevenPlacements) {
  std::vector<SearchCandidate> candidates;
  SearchNode(emptyGrid(), {{{Green, Green}, {Red, Blue}, {Red, Blue}}}, 0, 0, NoMove, candidates);
  ASSERT_EQ(candidates.size(), 11u);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    EXPECT_TRUE(candidates[i].r == Up || candidates[i].r == Right) << i;
    EXPECT_EQ(candidates[i].x, SearchDrops[i].move.x) << i;
  }
}

TEST(SearchNode, CarriesTheFirstPlacementOfThePathDown) {
  // Only columns 1 and 6 take a pair without losing; 40 positions survive in all.
  const SearchGrid grid = searchGridFromBoard(garbageColumns({10, 10, 10, 10, 10, 8}));
  std::vector<SearchCandidate> candidates;
  SearchNode(grid, {{{Red, Blue}, {Yellow, Green}, {Red, Blue}}}, 0, 2, NoMove, candidates);
  // A first pair in column 1 leaves only column 6 for the rest: 1 + 2 + 4 = 7 positions. A first
  // pair in column 6 leaves both columns: 1 + 4 + 8 = 13. With two orientations each, 2 * 7 + 2 *
  // 13 = 40.
  ASSERT_EQ(candidates.size(), 40u);
  // (1, Up) first: value 6, then its six deeper positions of value 8 with the same first move.
  EXPECT_EQ(candidates[0].value, 6);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(candidates[i].x, 1) << i;
    EXPECT_EQ(candidates[i].r, Up) << i;
    if (i > 0) {
      EXPECT_EQ(candidates[i].value, 8) << i;
    }
  }
  EXPECT_EQ(candidates[7].value, 10);
  EXPECT_EQ(candidates[7].x, 6);
}

TEST(AiSearch, PrintsTheGridThePairsAndTheFiveBestAndReturnsTheLastReachedBest) {
  const Board board = garbageColumns({10, 10, 10, 10, 10, 8});
  ConsoleCapture capture;
  const Move move =
      AiSearch(board, sequenceOf({{Red, Blue}, {Yellow, Green}, {Red, Blue}}), 1, capture.console());
  const std::vector<std::string> lines = linesOf(capture.text());

  EXPECT_EQ(move, (Move{6, Down}));
  ASSERT_EQ(lines.size(), 1u + 13 + 3 + 5);
  printCounterOf(lines[0]);
  // Rows 13 down to 1 come first with garbage shown as 6, then the three pairs as colour codes,
  // then value, column and rotation of the five best in ascending order. (6, Up) and (6, Down)
  // both reach 10; the one reached later stands last and is returned.
  const std::vector<std::string> expected{
      "000000", "000000", "000000", "666660", "666660", "666666", "666666",
      "666666", "666666", "666666", "666666", "666666", "666666", "[1,2]",
      "[3,4]",  "[1,2]",  "8,6,2",  "8,6,2",  "8,6,2",  "10,6,0", "10,6,2",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
}

TEST(AiSearch, PrintsEveryCandidateWhenFewerThanFive) {
  // Only (6, Up) and (6, Down) survive, both worth 8; below them everything is lost.
  const Board board = garbageColumns({12, 10, 10, 10, 10, 10});
  ConsoleCapture capture;
  const Move move =
      AiSearch(board, sequenceOf({{Red, Blue}, {Yellow, Green}, {Red, Blue}}), 1, capture.console());
  const std::vector<std::string> lines = linesOf(capture.text());

  EXPECT_EQ(move, (Move{6, Down}));
  ASSERT_EQ(lines.size(), 1u + 13 + 3 + 2);
  EXPECT_EQ(lines[1], "000000");
  EXPECT_EQ(lines[2], "600000");
  EXPECT_EQ(lines[3], "600000");
  EXPECT_EQ(lines[4], "666666");
  EXPECT_EQ(lines[17], "8,6,0");
  EXPECT_EQ(lines[18], "8,6,2");
}

TEST(AiSearch, ReturnsZeroZeroWithoutRankingWhenEveryPlacementIsLost) {
  const Board board = garbageColumns({12, 10, 10, 10, 10, 12});
  ConsoleCapture capture;
  // The result here is (0, 0) and not NoMove, and the output ends after the three pairs.
  EXPECT_EQ(AiSearch(board, sequenceOf({{Red, Blue}}), 1, capture.console()), (Move{0, 0}));
  EXPECT_EQ(linesOf(capture.text()).size(), 1u + 13 + 3);
}

TEST(AiSearch, NumbersItsRunsPerPlayerOnThePrintLine) {
  Board b;
  initBoard(b);
  const NextSequence next = sequenceOf({{Red, Red}, {Blue, Blue}, {Yellow, Yellow}});
  AiRegistry registry;
  ConsoleCapture capture;
  const Move first = registry.decide(0, b, next, capture.console()).move;
  registry.decide(0, b, next, capture.console());
  AiPlayer(registry, 0).decide(b, next, capture.console());  // a player of its own counts from 1 again
  const std::vector<std::string> lines = linesOf(capture.text());
  ASSERT_EQ(lines.size(), 3u * (1 + 13 + 3 + 5));
  // Each run prints 22 lines, which puts the counters at 0, 22 and 44.
  EXPECT_EQ(printCounterOf(lines[0]), 1);
  EXPECT_EQ(printCounterOf(lines[22]), 2);
  EXPECT_EQ(printCounterOf(lines[44]), 1);
  EXPECT_EQ(lines[14], "[1,1]");
  EXPECT_EQ(lines[16], "[3,3]");
  // The ranking is ascending and ends with the returned move.
  for (int i = 17; i < 21; ++i) EXPECT_LE(std::stoi(lines[i]), std::stoi(lines[i + 1])) << i;
  std::string returned = ",";  // appended: GCC 12 at -O3 sees a false overlap in "," + ...
  returned += std::to_string(first.x) + "," + std::to_string(first.r);
  EXPECT_TRUE(lines[21].ends_with(returned)) << lines[21];
}
