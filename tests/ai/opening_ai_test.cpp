/*
 * Checks the colour decision for the first two pairs twice, by calling the decision function
 * directly and through the AI on an empty board, and both must give the same move. The remaining
 * tests cover what comes before it: a blob in rows 1 to 12 means the opening is over, and the
 * answer is then (1, Up) whatever the pairs.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "ai/builtin/ais.h"
#include "ai/builtin/opening.h"
#include "ai_test_support.h"

namespace {
// a1 and c1 are the axis and child colours of pair 0, a2 and c2 those of pair 1.
struct OpeningCase {
  const char* what;
  CellCode a1, c1, a2, c2;
  Move expected;
};

// Where a row fits several descriptions the narrower one decides: Red-Blue twice also has equal
// axis colours, yet expects (2, Up) and not (1, Right).
const OpeningCase openingCases[] = {
    {"all four equal", Red, Red, Red, Red, {2, Right}},
    {"two one-colour pairs", Red, Red, Blue, Blue, {2, Right}},
    {"one-colour pair 0, its colour as axis of pair 1", Red, Red, Red, Blue, {1, Right}},
    {"one-colour pair 0, its colour as child of pair 1", Red, Red, Blue, Red, {1, Right}},
    {"one-colour pair 0, colour not in pair 1", Red, Red, Blue, Yellow, {1, Up}},
    {"pair 1 of pair 0's axis colour", Red, Blue, Red, Red, {3, Up}},
    {"pair 1 of pair 0's child colour", Red, Blue, Blue, Blue, {3, Down}},
    {"pair 1 of a third colour", Red, Blue, Yellow, Yellow, {2, Down}},
    {"equal pairs, same orientation", Red, Blue, Red, Blue, {2, Up}},
    {"axis colours equal", Red, Blue, Red, Yellow, {1, Right}},
    {"swapped pair", Red, Blue, Blue, Red, {1, Right}},
    {"axis colour as child of pair 1", Red, Blue, Yellow, Red, {1, Right}},
    {"only the child colours equal", Red, Blue, Yellow, Blue, {2, Left}},
    {"only pair 0's child colour in pair 1", Red, Blue, Blue, Yellow, {2, Left}},
    {"no colour shared", Red, Blue, Yellow, Green, {2, Left}},
};
}  // namespace

TEST(OpeningAi, DecisionTableRows) {
  Console quiet(nullptr);  // the opening AI prints nothing
  for (const OpeningCase& c : openingCases) {
    EXPECT_EQ(ChooseOpeningMove(c.a1, c.c1, c.a2, c.c2), c.expected) << c.what;

    // Through the AI on an empty board; whatever pairs 2 onwards hold never counts.
    NextSequence next = uniformSequence(Green, Yellow);
    setPair(next, 0, c.a1, c.c1);
    setPair(next, 1, c.a2, c.c2);
    EXPECT_EQ(AiOpening(emptyBoard(), next, 1, quiet), c.expected) << c.what;
    // Pairs 2 and 3 now repeat pair 0's colours, so an AI that counted them would see more matches
    // than the row describes.
    setPair(next, 2, c.a1, c.a1);
    setPair(next, 3, c.c1, c.c1);
    EXPECT_EQ(AiOpening(emptyBoard(), next, 1, quiet), c.expected) << c.what;
  }
}

TEST(OpeningAi, AnyBlobInRowsOneToTwelveGivesColumnOneUp) {
  Console quiet(nullptr);                         // the opening AI prints nothing
  NextSequence next = uniformSequence(Red, Red);  // (2, Right) on an empty board
  // (1, 1) and (6, 12) are opposite corners of the region, and garbage counts as well as colours.
  for (const auto& [x, y, code] : {std::tuple{1, 1, Red}, {6, 12, Garbage}, {4, 7, Green}}) {
    Board board = emptyBoard();
    board.at(x, y) = code;
    EXPECT_FALSE(IsOpeningBoard(board));
    EXPECT_EQ(AiOpening(board, next, 1, quiet), (Move{1, Up})) << x << "," << y;
  }
}

TEST(OpeningAi, BlobsOnlyInRowsThirteenAndFourteenStillOpen) {
  Console quiet(nullptr);  // the opening AI prints nothing
  Board board = emptyBoard();
  board.at(3, 13) = Red;
  board.at(5, 14) = Blue;
  EXPECT_TRUE(IsOpeningBoard(board));
  EXPECT_EQ(AiOpening(board, uniformSequence(Red, Red), 1, quiet), (Move{2, Right}));
}
