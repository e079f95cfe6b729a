// The hover fields at the edges of their targets, and what a press edits.
#include "screen_fixture.h"

namespace {

using HoverTest = ScreenTest;
using EditTest = ScreenTest;

TEST_F(HoverTest, BoundaryPixelsMapAsTheGridSays) {
  struct Case {
    int mx, my, nextCount;
    HoverFields expected;  // column, row, next pair, next blob, palette slot
  };
  // The fields are worked out independently: (100, 50) is over well column 2 yet gives next blob
  // 0, because that field follows y alone. Cells are 32 pixels wide, so x 241 gives (241 - 50) /
  // 32 + 1 = column 6 and x 242 gives 7. The NEXT and palette ranges include their far edge: with
  // two pairs x 344 = 280 + 2 * 32 still gives pair 2, and x 345 gives -1. Row 0 stands for both
  // above and below the well.
  const Case cases[] = {
      {49, 300, 2, {0, 6, -1, -1, -1}},   {50, 300, 2, {1, 6, -1, -1, -1}},
      {241, 300, 2, {6, 6, -1, -1, -1}},  {242, 300, 2, {7, 6, -1, -1, -1}},
      {100, 17, 2, {2, 0, -1, -1, -1}},   {100, 18, 2, {2, 14, -1, -1, -1}},
      {100, 49, 2, {2, 14, -1, -1, -1}},  {100, 50, 2, {2, 13, -1, 0, -1}},
      {100, 465, 2, {2, 1, -1, -1, -1}},  {100, 466, 2, {2, 0, -1, -1, -1}},
      {279, 60, 2, {0, 13, -1, 0, -1}},   {280, 60, 2, {0, 13, 0, 0, -1}},
      {343, 113, 2, {0, 12, 1, 1, -1}},   {344, 114, 2, {0, 11, 2, 2, -1}},
      {345, 60, 2, {0, 13, -1, 0, -1}},   {300, 115, 2, {0, 11, 0, -1, -1}},
      {280, 60, 0, {0, 13, 0, 0, -1}},    {281, 60, 0, {0, 13, -1, 0, -1}},
      {639, 60, 500, {0, 13, 11, 0, -1}}, {280, 435, 2, {0, 1, 0, -1, 0}},
      {471, 467, 2, {0, 0, -1, -1, 5}},   {472, 440, 2, {0, 1, -1, -1, 6}},
      {473, 440, 2, {0, 1, -1, -1, -1}},  {300, 434, 2, {0, 1, 0, -1, -1}},
      {300, 468, 2, {0, 0, 0, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mouse " << c.mx << "," << c.my << " nextCount " << c.nextCount);
    app.settings.nextCount = c.nextCount;
    hoverAt(c.mx, c.my);
    const HoverFields& h = app.hover;
    EXPECT_EQ(h.hoverColumn, c.expected.hoverColumn);
    EXPECT_EQ(h.hoverRow, c.expected.hoverRow);
    EXPECT_EQ(h.hoverNextPair, c.expected.hoverNextPair);
    EXPECT_EQ(h.hoverNextBlob, c.expected.hoverNextBlob);
    EXPECT_EQ(h.hoverPaletteSlot, c.expected.hoverPaletteSlot);
  }
}

// The current pair: axis at (3, 13), child above it at (3, 14).
struct PairColourCase {
  int row;
  CellCode editColor;
  // Sequence entries 2 and 3 as expected after the press; they start as Red and Blue, so those
  // values mean the press was refused.
  CellCode axis, child;
};

TEST_F(EditTest, CurrentPairTakesColoursButNotTheEraserOrGarbage) {
  const PairColourCase cases[] = {
      {13, Green, Green, Blue},  {13, Empty, Red, Blue}, {13, Garbage, Red, Blue},
      {14, Yellow, Red, Yellow}, {14, Empty, Red, Blue}, {14, Garbage, Red, Blue},
  };
  for (const PairColourCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " colour " << c.editColor);
    GameState& g = app.game;
    g = GameState();
    // Pair n fills entries 2n and 2n + 1, and the sequence repeats after 128 pairs: 129 % 128 = 1,
    // so the current pair is entries 2 and 3.
    g.moveIndex = 129;  // pair 1
    g.sequence[2] = Red;
    g.sequence[3] = Blue;
    app.settings.editColor = c.editColor;
    const Board before = g.board;
    const Point p = wellCellCentre(3, c.row);
    hoverAt(p.x, p.y);
    editAtMouse(app);
    EXPECT_EQ(g.sequence[2], c.axis);
    EXPECT_EQ(g.sequence[3], c.child);
    EXPECT_EQ(g.board, before);
    EXPECT_FALSE(g.boardEdited);  // the sequence keeps pair colours; a replay loses nothing
    // The preview drops the recoloured pair: the axis lands on the floor, the child above.
    EXPECT_EQ(g.previewBoard.at(3, 1), c.axis);
    EXPECT_EQ(g.previewBoard.at(3, 2), c.child);
    EXPECT_EQ(app.settings.editColor, c.editColor);
  }
}

TEST_F(EditTest, CellWriteStoresAnyPaletteCodeAndRewritesTheCurrentSnapshot) {
  struct Case {
    CellCode start, editColor;
    int moveIndex;
  };
  const Case cases[] = {
      {Empty, Red, 5}, {Red, Empty, 5}, {Blue, Garbage, 0}, {Empty, Green, 1023}, {Empty, Yellow, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "colour " << c.editColor << " at move " << c.moveIndex);
    GameState& g = app.game;
    g = GameState();
    // The current pair is set to two blues so that the preview is known: move 5000 uses pair 5000
    // % 128 = 8, entries 16 and 17. The pair drops in column 3, clear of the edited column 1.
    g.sequence[2 * (c.moveIndex % 128)] = Blue;
    g.sequence[2 * (c.moveIndex % 128) + 1] = Blue;
    g.moveIndex = c.moveIndex;
    g.board.at(1, 10) = c.start;
    app.settings.editColor = c.editColor;
    // The snapshot of another move shows that the edit rewrites just the current one; at move 0
    // that has to be a different index.
    const int other = c.moveIndex == 0 ? 1 : 0;
    const Board otherSnapshot = g.history[other].board;
    const Point p = wellCellCentre(1, 10);
    hoverAt(p.x, p.y);
    editAtMouse(app);
    EXPECT_EQ(g.board.at(1, 10), c.editColor);
    EXPECT_TRUE(g.boardEdited);
    // Asserted rather than expected, because the next line indexes the history at this move.
    ASSERT_GT(static_cast<int>(g.history.size()), c.moveIndex);
    EXPECT_EQ(g.history[c.moveIndex].board, g.board);
    EXPECT_EQ(g.history[other].board, otherSnapshot);
    EXPECT_EQ(g.moveIndex, c.moveIndex);
    // No gravity on the board, but the preview shows the edited board with the pair dropped.
    const bool colour = c.editColor != Empty;
    EXPECT_EQ(g.previewBoard.at(1, 1), colour ? c.editColor : Empty);
    EXPECT_EQ(g.previewBoard.at(1, 10), Empty);
  }
}

TEST_F(EditTest, NextSlotsTakeColoursExceptTheEraserGarbageAndOnePastTheLast) {
  struct Case {
    int moveIndex, mx, my;
    CellCode editColor;
    // NEXT slot r shows pair (moveIndex + 1 + r) % 128, with the child (odd entry) above the axis
    // (even entry). At move 3, x 328 is r = 1, so pair 5, and y 98 is the lower blob: entry 10. At
    // move 127 slot 0 wraps round to pair 0.
    int changedEntry;  // -1: nothing changes
  };
  // Two NEXT pairs: r = 0 at x 280..311, r = 1 at x 312..343; x 344 is r = 2, one past the last.
  const Case cases[] = {
      {3, 296, 66, Green, 2 * 4 + 1}, {3, 296, 98, Green, 2 * 4}, {3, 328, 66, Yellow, 2 * 5 + 1},
      {3, 328, 98, Yellow, 2 * 5},    {127, 296, 98, Red, 0},     {3, 328, 66, Empty, -1},
      {3, 328, 98, Garbage, -1},      {3, 344, 66, Red, -1},      {3, 328, 114, Red, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mouse " << c.mx << "," << c.my << " colour " << c.editColor);
    GameState& g = app.game;
    g = GameState();
    // No case paints Blue, so a write to a wrong entry shows in the scan of all 256 below.
    g.sequence.fill(Blue);
    g.moveIndex = c.moveIndex;
    app.settings.nextCount = 2;
    app.settings.editColor = c.editColor;
    const Board previewBefore = g.previewBoard;
    hoverAt(c.mx, c.my);
    editAtMouse(app);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(g.sequence[i], i == c.changedEntry ? c.editColor : Blue) << i;
    EXPECT_EQ(g.previewBoard, previewBefore);
  }
}

TEST_F(EditTest, PalettePicksTheCodeUnderTheMouse) {
  struct Case {
    int mx;
    CellCode expected;
  };
  // Slots are 32 pixels wide from x 280: 430 gives (430 - 280) / 32 = 4, Green. At 472 the hover
  // field reads 6, one past the last code, so the colour must stay Yellow.
  const Case cases[] = {{280, Empty}, {320, Red},     {360, Blue},   {390, Yellow},
                        {430, Green}, {471, Garbage}, {472, Yellow}, {279, Yellow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mx);
    app.settings.editColor = Yellow;
    hoverAt(c.mx, 450);
    editAtMouse(app);
    EXPECT_EQ(app.settings.editColor, c.expected);
  }
}

TEST_F(EditTest, PressOutsideEveryTargetChangesNothing) {
  GameState& g = app.game;
  g.sequence.fill(Red);
  app.settings.editColor = Green;
  const Board board = g.board;
  const NextSequence sequence = g.sequence;
  // This point lies between the well, whose column 6 ends at x 241, and the NEXT slots and
  // palette, which start at x 280.
  hoverAt(260, 300);
  editAtMouse(app);
  EXPECT_EQ(g.board, board);
  EXPECT_EQ(g.sequence, sequence);
  EXPECT_EQ(app.settings.editColor, Green);
}

}  // namespace
