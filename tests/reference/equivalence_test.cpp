// The shipped AIs against their straightforward references: the same console lines and the
// same move on every generated position, and the same searches and evaluations underneath.
#include <gtest/gtest.h>

#include <string>

#include "ai/builtin/ais.h"
#include "ai/builtin/max_fire_ahead_ai.h"
#include "ai/registry.h"
#include "ai/builtin/search_ai.h"
#include "ai/builtin/simple_ai.h"
#include "reference_ais.h"
#include "reference_positions.h"
#include "support/board_text.h"
#include "support/console_capture.h"

namespace {
// Sanitizer builds, unoptimised, run a tenth of the positions.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Scale = 1;
#else
constexpr int Scale = 10;
#endif

// Whole decisions cost the references up to a few hundred milliseconds each; one pair
// shallower they cost twenty times less, so most positions go to the shallower test.
constexpr int DecisionGames = 4 * Scale / 10 + 1;
constexpr int DecisionOddPositions = 3 * Scale;
constexpr int ShallowGames = 6 * Scale;
constexpr int ShallowOddPositions = 100 * Scale;
constexpr int DecisionStressPerKind = 1 + Scale / 10;
constexpr int ShallowStressPerKind = 2 * Scale;

// What an AI printed and returned.
struct PrintedDecision {
  std::string text;
  Move move;
};

PrintedDecision decide(AiFunction ai, const reference::Position& p, int runNumber) {
  Move move;
  const std::string text =
      captureConsole([&](Console& console) { move = ai(p.board, p.next, runNumber, console); });
  return {text, move};
}

std::string describe(const reference::Position& p) {
  std::string s = p.kind + "\n";
  for (int y = 14; y >= 1; --y) {
    for (int x = 1; x <= 6; ++x) s += static_cast<char>('0' + p.board.at(x, y));
    s += '\n';
  }
  for (int k = 0; k < 3; ++k) s += std::to_string(p.next[2 * k]) + std::to_string(p.next[2 * k + 1]) + " ";
  return s;
}

std::vector<reference::Position> positions(int games, int odd, int stressPerKind) {
  std::vector<reference::Position> all = reference::gamePositions(7, games, 60, 3);
  const std::vector<reference::Position> more = reference::oddPositions(11, odd);
  all.insert(all.end(), more.begin(), more.end());
  const std::vector<reference::Position> stress = reference::stressPositions(stressPerKind);
  all.insert(all.end(), stress.begin(), stress.end());
  return all;
}

struct NamedAi {
  const char* name;
  AiFunction shipped;
  AiFunction reference;
};

const NamedAi SearchingAis[] = {
    {"search", AiSearch, reference::AiSearch},
    {"max fire", AiMaxFire, reference::AiMaxFire},
    {"max fire ahead", AiMaxFireAhead, reference::AiMaxFireAhead},
    {"simple", AiSimple, reference::AiSimple},
    {"debug", AiDebug, reference::AiDebug},
};
}  // namespace

TEST(Equivalence, EveryAiPrintsAndAnswersLikeItsReference) {
  int runNumber = 0;
  for (const reference::Position& p : positions(DecisionGames, DecisionOddPositions, DecisionStressPerKind)) {
    ++runNumber;
    for (const NamedAi& ai : SearchingAis) {
      const PrintedDecision shipped = decide(ai.shipped, p, runNumber);
      const PrintedDecision expected = decide(ai.reference, p, runNumber);
      ASSERT_EQ(shipped.text, expected.text) << ai.name << " on " << describe(p);
      ASSERT_EQ(shipped.move, expected.move) << ai.name << " on " << describe(p);
    }
  }
}

// One pair shallower the searches are twenty times cheaper, so many more positions fit; the
// search AI's whole candidate list is compared, not only the five it prints.
TEST(Equivalence, SearchesOnePairDeepFindTheSameOnManyPositions) {
  for (const reference::Position& p : positions(ShallowGames, ShallowOddPositions, ShallowStressPerKind)) {
    std::vector<SearchCandidate> candidates;
    SearchNode(searchGridFromBoard(p.board), searchPairsFromSequence(p.next), 0, 1, NoMove, candidates);
    const std::vector<SearchCandidate> expected = reference::searchCandidates(p.board, p.next, 1);
    ASSERT_EQ(candidates.size(), expected.size()) << describe(p);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      ASSERT_EQ(candidates[i].value, expected[i].value) << i << " " << describe(p);
      ASSERT_EQ(candidates[i].x, expected[i].x) << i << " " << describe(p);
      ASSERT_EQ(candidates[i].r, expected[i].r) << i << " " << describe(p);
    }

    SimpleSearchRecord simple;
    SearchSimple(p.board, p.next, 0, 1, simple);
    const SimpleSearchRecord simpleExpected = reference::simpleSearch(p.board, p.next, 1);
    ASSERT_EQ(simple.bestValue, simpleExpected.bestValue) << describe(p);
    ASSERT_EQ(simple.bestFirstMove, simpleExpected.bestFirstMove) << describe(p);
    ASSERT_EQ(simple.bestBoard, simpleExpected.bestBoard) << describe(p);

    FireSearchRecord fire;
    SearchFires(p.board, p.next, 0, 1, fire);
    const FireSearchRecord fireExpected = reference::fireSearch(p.board, p.next, 1);
    ASSERT_EQ(fire.bestScore, fireExpected.bestScore) << describe(p);
    ASSERT_EQ(fire.bestFirstMove, fireExpected.bestFirstMove) << describe(p);
    ASSERT_EQ(fire.bestBoard, fireExpected.bestBoard) << describe(p);

    Board board = p.board;
    ASSERT_EQ(EvaluateSimple(board), reference::evaluateSimple(p.board)) << describe(p);
    SearchGrid grid = searchGridFromBoard(p.board);
    ASSERT_EQ(SearchEvaluate(grid), reference::searchEvaluate(p.board)) << describe(p);
  }
}

// Two red groups joined only through row 13: the search AI's simulator counts the one its
// row-by-row scan meets first (the five of column 3, from row 8) and clears the other with it.
TEST(Equivalence, GroupsJoinedThroughRowThirteenCountTheOneMetFirst) {
  const Board board = boardFromRows({"RRR...", "RBR...", "RYR...", "RBR...", "RYR...", "YBR...", "GYB...",
                                     "YBG...", "GYB...", "YBG...", "GYB...", "YBG...", "GYB..."});
  SearchGrid grid = searchGridFromBoard(board);
  EXPECT_EQ(SearchSimulate(grid), 100);
  EXPECT_EQ(reference::searchSimulate(board), 100);
}
