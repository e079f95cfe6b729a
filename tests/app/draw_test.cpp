// The picture drawFrame paints, probed pixel by pixel in the offscreen back buffer.
#include <vector>

#include "screen_fixture.h"

namespace {

// Each test sets the fixture's game, settings and hover state directly, calls redraw(), and
// compares chosen pixels with exact 24-bit RGB values. Game state carries over from one redraw to
// the next within a test, so loops overwrite only the fields that vary. Probes for the two boards
// start from cell corner or centre helpers, while those for the NEXT pairs, palette and counters
// use fixed screen coordinates. Many probes sit on either side of an edge, so a shift of one pixel
// fails.
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Outline = 0x222222;
constexpr std::uint32_t White = 0xFFFFFF;

using DrawTest = ScreenTest;

// Cells are 32 pixels square without gaps: 6 columns give 192 pixels (50 to 241) and 14 rows give
// 448 (18 to 465). Rows 1 to 12 share one grey, and rows 13 and 14 are each darker.
TEST_F(DrawTest, WellCellsAreFilledByRowAndTileTheView) {
  struct Case {
    int row;
    std::uint32_t fill;
  };
  const Case cases[] = {{1, 0x888888}, {6, 0x888888}, {12, 0x888888}, {13, 0x444444}, {14, 0x111111}};
  app.game.stepState = VanishWait;  // no pair in the way
  redraw();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    for (int x = 1; x <= 6; ++x) {
      const Point p = wellCellCorner(x, c.row);
      // Offsets 2 and 30 by 29 lie just inside the outline, which occupies offsets 0 and 31. Two
      // opposite corners show that the fill reaches across the cell.
      EXPECT_EQ(kit::pixel(p.x + 2, p.y + 2), c.fill);
      EXPECT_EQ(kit::pixel(p.x + 30, p.y + 29), c.fill);
      EXPECT_EQ(kit::pixel(p.x, p.y + 16), Outline);
      EXPECT_EQ(kit::pixel(p.x + 31, p.y + 16), Outline);
      EXPECT_EQ(kit::pixel(p.x + 16, p.y + 31), Outline);
    }
  }
  // The view spans x 50..241 and y 18..465 and nothing outside it.
  EXPECT_EQ(kit::pixel(49, 200), Black);
  EXPECT_EQ(kit::pixel(50, 200), Outline);
  EXPECT_EQ(kit::pixel(241, 200), Outline);
  EXPECT_EQ(kit::pixel(242, 200), Black);
  EXPECT_EQ(kit::pixel(100, 17), Black);
  EXPECT_EQ(kit::pixel(100, 18), Outline);
  EXPECT_EQ(kit::pixel(100, 465), Outline);
  EXPECT_EQ(kit::pixel(100, 466), Black);
}

// A code without a colour of its own, such as 5, 9 or Wall, still paints a blob, in black. Empty
// paints none, so the grey of row 12 stays visible at (6, 12).
TEST_F(DrawTest, BlobColoursFollowTheCellCode) {
  struct Case {
    int x, y;
    CellCode code;
    std::uint32_t color;
  };
  const Case cases[] = {
      {1, 1, Red, 0xFF0000},   {2, 1, Blue, 0x0000FF}, {3, 1, Yellow, 0xFFFF00},
      {4, 1, Green, 0x00FF00}, {5, 1, Garbage, White}, {6, 1, 5, Black},
      {1, 13, Wall, Black},    {2, 14, 9, Black},      {6, 12, Empty, 0x888888},
  };
  app.game.stepState = VanishWait;
  for (const Case& c : cases) app.game.board.at(c.x, c.y) = c.code;
  redraw();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    const Point centre = wellCellCentre(c.x, c.y);
    EXPECT_EQ(kit::pixel(centre.x, centre.y), c.color);
    // The second probe, 13 pixels from the centre, also checks the blob's size, which a small dot
    // would fail.
    EXPECT_EQ(kit::pixel(centre.x + 13, centre.y), c.color);
    // blobColor returns black for Empty although the board draws nothing there, so the expected
    // pixel and the expected return value differ for that one case.
    EXPECT_EQ(blobColor(c.code), c.code == Empty ? Black : c.color);
  }
}

TEST_F(DrawTest, CellThreeTwelveCarriesARedXThatABlobCovers) {
  app.game.stepState = VanishWait;
  const Point corner = wellCellCorner(3, 12);
  const Point centre = wellCellCentre(3, 12);
  // These are the ends of both diagonals, 5 pixels in from the left and top and 27 across. They
  // lie beyond the blob's reach, so they stay red once the blob hides the crossing.
  const Point armEnds[] = {{corner.x + 5, corner.y + 5},
                           {corner.x + 27, corner.y + 27},
                           {corner.x + 5, corner.y + 27},
                           {corner.x + 27, corner.y + 5}};
  redraw();
  EXPECT_EQ(kit::pixel(centre.x, centre.y), 0xFF0000u);
  for (const Point& p : armEnds) EXPECT_EQ(kit::pixel(p.x, p.y), 0xFF0000u);
  // No X in the neighbouring cell.
  EXPECT_EQ(kit::pixel(centre.x + 32, centre.y), 0x888888u);

  app.game.board.at(3, 12) = Blue;
  redraw();
  EXPECT_EQ(kit::pixel(centre.x, centre.y), 0x0000FFu);
  for (const Point& p : armEnds) EXPECT_EQ(kit::pixel(p.x, p.y), 0xFF0000u);
}

TEST_F(DrawTest, CurrentPairIsDrawnOverTheBoardOnlyInControl) {
  GameState& g = app.game;
  // Pairs repeat after 128 moves: 130 mod 128 is 2, and pair 2 takes entries 4 (axis) and 5
  // (child).
  g.moveIndex = 130;  // pair 2 of the sequence
  g.sequence[4] = Red;
  g.sequence[5] = Blue;
  g.pairX = 2;
  g.pairY = 5;
  // Right puts the child one column to the right of the axis, at (3, 5), which is why that cell is
  // probed.
  g.pairRotation = Right;
  // The green blob lies under the axis. It must be hidden in Control and visible in the other
  // states, which tells drawing over the board from not drawing the pair.
  g.board.at(2, 5) = Green;
  struct Case {
    StepState state;
    std::uint32_t axisCell, childCell;
  };
  const Case cases[] = {
      {Control, 0xFF0000, 0x0000FF}, {VanishWait, 0x00FF00, 0x888888}, {FallWait, 0x00FF00, 0x888888}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    g.stepState = c.state;
    redraw();
    EXPECT_EQ(kit::pixel(wellCellCentre(2, 5).x, wellCellCentre(2, 5).y), c.axisCell);
    EXPECT_EQ(kit::pixel(wellCellCentre(3, 5).x, wellCellCentre(3, 5).y), c.childCell);
  }
}

TEST_F(DrawTest, PairWithAnEmptyColourLeavesThatCellAlone) {
  GameState& g = app.game;
  // Empty must be skipped and not painted with its black blobColor, so the axis cell keeps the
  // fill of row 13 while the child is still drawn.
  g.sequence[0] = Empty;
  g.sequence[1] = Yellow;  // child on top, in row 14
  redraw();
  EXPECT_EQ(kit::pixel(wellCellCentre(3, 13).x, wellCellCentre(3, 13).y), 0x444444u);
  EXPECT_EQ(kit::pixel(wellCellCentre(3, 14).x, wellCellCentre(3, 14).y), 0xFFFF00u);
}

TEST_F(DrawTest, NextPairsShowChildAboveAxisAndStopAtNextCount) {
  GameState& g = app.game;
  g.moveIndex = 126;
  // NEXT pair r is sequence pair (126 + r + 1) mod 128: 127, 0, 1.
  g.sequence[254] = Red;  // pair 127 axis
  g.sequence[255] = Blue;
  g.sequence[0] = Yellow;  // pair 0 axis
  g.sequence[1] = Green;
  // This pair has visible colours so that drawing a third pair by mistake would show at x 360.
  g.sequence[2] = Garbage;  // pair 1 axis
  g.sequence[3] = Red;
  app.settings.nextCount = 2;
  // The hover index counts NEXT positions, not sequence pairs: position 1 is the second column, at
  // x 312, which holds sequence pair 0. Blob 0 is the upper slot.
  app.hover.hoverNextPair = 1;
  app.hover.hoverNextBlob = 0;
  redraw();
  struct Case {
    int x, y;
    std::uint32_t color;
  };
  const Case cases[] = {
      {296, 66, 0x0000FF}, {296, 98, 0xFF0000},  // pair 127: child above, axis below
      {328, 66, 0x00FF00}, {328, 98, 0xFFFF00},  // pair 0
      {282, 52, 0x444444}, {280, 60, Outline},
      {296, 82, Outline},  {312, 60, White},  // hovered upper slot of pair 1
      {312, 90, Outline},                     // its lower slot is not hovered
      {360, 66, Black},    {360, 98, Black},  // a third pair is not drawn
  };
  for (const Case& c : cases) EXPECT_EQ(kit::pixel(c.x, c.y), c.color) << c.x << "," << c.y;
}

TEST_F(DrawTest, NoNextPairsStillDrawsBothButtons) {
  // The area of the pairs must be entirely black, while the minus and plus buttons below it keep
  // their fill, so the count can be raised again from zero.
  app.settings.nextCount = 0;
  redraw();
  EXPECT_EQ(pixelsOtherThan(280, 50, 640, 114, Black), 0);
  EXPECT_EQ(kit::pixel(282, 122), 0x666666u);
  EXPECT_EQ(kit::pixel(300, 122), 0x666666u);
}

TEST_F(DrawTest, NextPairsPastTheRightEdgeAreClippedAndAHugeCountDrawsTheSame) {
  GameState& g = app.game;
  // Codes cycle through 1 to 4, so no entry is empty. Entry 25 gets 1 + 25 % 4 = 2, which is Blue.
  for (int i = 0; i < 256; ++i) g.sequence[i] = 1 + i % 4;
  // Position r starts at x 280 + 32 * r, so position 11 starts at 632 and has 8 of its 32 columns
  // on the 640 pixel wide screen. Position 12 would start at 664, wholly outside.
  app.settings.nextCount = 12;
  redraw();
  // Pair 11 starts at x 632 and shows only its left part.
  EXPECT_EQ(kit::pixel(632, 60), Outline);
  EXPECT_EQ(kit::pixel(634, 52), 0x444444u);
  EXPECT_EQ(kit::pixel(639, 66), 0x0000FFu);  // left part of the blob of sequence entry 25
  std::vector<std::uint32_t> twelve;
  for (int y = 0; y < kit::ScreenHeight; ++y)
    for (int x = 0; x < kit::ScreenWidth; ++x) twelve.push_back(kit::pixel(x, y));

  // The picture for 12 is the reference because further pairs cannot be visible. With two billion
  // pairs, 32 * r would exceed a 32-bit int, and a loop over all of them would stall the frame.
  for (int count : {13, 200, 2'000'000'000}) {
    SCOPED_TRACE(count);
    app.settings.nextCount = count;
    redraw();
    int differing = 0;
    for (int y = 0; y < kit::ScreenHeight; ++y)
      for (int x = 0; x < kit::ScreenWidth; ++x)
        differing += kit::pixel(x, y) != twelve[y * kit::ScreenWidth + x];
    EXPECT_EQ(differing, 0);
  }
}

// A slot's index equals its colour code, with 0 as the eraser. A hovered slot of -1 means none,
// and where hover and selection meet, red wins.
TEST_F(DrawTest, PaletteOutlinesMarkHoverInWhiteAndSelectionInRed) {
  struct Case {
    CellCode editColor;
    int hoveredSlot;
    std::uint32_t slotEdge[6];
  };
  const Case cases[] = {
      {Red, -1, {Outline, 0xFF0000, Outline, Outline, Outline, Outline}},
      {Empty, 3, {0xFF0000, Outline, Outline, White, Outline, Outline}},
      {Garbage, 5, {Outline, Outline, Outline, Outline, Outline, 0xFF0000}},  // red over white
      {Blue, 2, {Outline, Outline, 0xFF0000, Outline, Outline, Outline}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "edit colour " << c.editColor << ", hover " << c.hoveredSlot);
    app.settings.editColor = c.editColor;
    app.hover.hoverPaletteSlot = c.hoveredSlot;
    redraw();
    for (int s = 0; s < 6; ++s) {
      const int left = 280 + 32 * s;
      EXPECT_EQ(kit::pixel(left, 440), c.slotEdge[s]) << "slot " << s;
      // The first probe is on the left edge and this one on the bottom edge, so the outline is
      // checked on two sides.
      EXPECT_EQ(kit::pixel(left + 2, 466), c.slotEdge[s]) << "slot " << s;
    }
  }
  // Blobs of the palette codes, and an empty eraser slot.
  const std::uint32_t centres[6] = {0x444444, 0xFF0000, 0x0000FF, 0xFFFF00, 0x00FF00, White};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(kit::pixel(296 + 32 * s, 451), centres[s]) << "slot " << s;
  EXPECT_EQ(kit::pixel(300, 467), Black);
}

TEST_F(DrawTest, CountersShowTheirValuesInTheirColours) {
  struct Case {
    const char* name;
    int x, y;
    // A pointer to member lets one table both locate a counter on screen and set the value behind
    // it.
    std::int32_t GameState::*field;
    std::uint32_t color;
  };
  const Case cases[] = {
      {"move", 280, 5, &GameState::moveIndex, White},
      {"chain", 280, 160, &GameState::chainCount, White},
      {"chain score", 280, 180, &GameState::chainScore, White},
      {"total", 280, 200, &GameState::totalScore, White},
      {"preview chain", 500, 130, &GameState::previewChainCount, 0xAAAAAA},
      {"preview score", 500, 150, &GameState::previewScore, 0xAAAAAA},
  };
  // Copies the counter's 140 by 18 pixel box row by row, so two pictures of it can be compared as
  // vectors.
  auto snapshot = [&](const Case& c) {
    std::vector<std::uint32_t> box;
    for (int y = c.y; y < c.y + 18; ++y)
      for (int x = c.x; x < c.x + 140; ++x) box.push_back(kit::pixel(x, y));
    return box;
  };
  redraw();
  std::vector<std::vector<std::uint32_t>> before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(pixelsOtherThan(c.x, c.y, c.x + 140, c.y + 18, Black), 20);
    bool seesTextColour = false;
    // At least one pixel must have the exact text colour.
    for (std::uint32_t p : snapshot(c)) seesTextColour |= p == c.color;
    EXPECT_TRUE(seesTextColour);
    before.push_back(snapshot(c));
  }
  // Changing one value redraws its own counter and no other.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // Resetting the game returns the counter changed in the previous round to its starting value.
    // Without this, its box would still differ from the first picture and the i == j check would
    // fail.
    app.game = GameState();
    app.game.*cases[i].field = 4567;
    redraw();
    for (std::size_t j = 0; j < std::size(cases); ++j) {
      EXPECT_EQ(snapshot(cases[j]) != before[j], i == j) << cases[j].name;
    }
  }
}

// Preview cells are 21 pixels square: 6 columns span x 500 to 625 and 14 rows span y 180 to 473.
// The two boards hold different colours at (1, 1), so blue there proves that the preview reads
// previewBoard.
TEST_F(DrawTest, PreviewViewDrawsThePreviewBoardSmallWithoutPairOrHover) {
  GameState& g = app.game;
  // The red pair would cover (3, 13) if the preview drew it. The grey expected there shows that it
  // does not.
  g.sequence[0] = Red;
  g.sequence[1] = Red;
  g.board.at(1, 1) = Green;
  g.previewBoard.at(1, 1) = Blue;
  g.previewBoard.at(6, 14) = Yellow;
  app.hover.hoverColumn = 2;
  app.hover.hoverRow = 1;
  redraw();
  struct Case {
    int x, y;
    std::uint32_t color;
  };
  const Point row14 = previewCellCorner(4, 14);
  const Point row13 = previewCellCorner(4, 13);
  const Point x312 = previewCellCorner(3, 12);
  const Case cases[] = {
      {499, 300, Black},
      {500, 300, Outline},
      {625, 300, Outline},
      {626, 300, Black},
      {550, 179, Black},
      {550, 180, Outline},
      {550, 473, Outline},
      {550, 474, Black},
      {row14.x + 3, row14.y + 3, 0x111111},
      {row13.x + 3, row13.y + 3, 0x444444},
      {previewCellCorner(2, 5).x + 3, previewCellCorner(2, 5).y + 3, 0x888888},
      {previewCellCentre(1, 1).x, previewCellCentre(1, 1).y, 0x0000FF},
      {previewCellCentre(1, 1).x + 9, previewCellCentre(1, 1).y, 0x0000FF},
      {previewCellCentre(6, 14).x, previewCellCentre(6, 14).y, 0xFFFF00},
      {x312.x + 10, x312.y + 10, 0xFF0000},
      {x312.x + 5, x312.y + 5, 0xFF0000},
      {previewCellCentre(3, 13).x, previewCellCentre(3, 13).y, 0x444444},    // no pair
      {previewCellCorner(2, 1).x, previewCellCorner(2, 1).y + 10, Outline},  // no hover
      {wellCellCorner(2, 1).x, wellCellCorner(2, 1).y + 10, White},          // hover in the well
  };
  for (const Case& c : cases) EXPECT_EQ(kit::pixel(c.x, c.y), c.color) << c.x << "," << c.y;
}

TEST_F(DrawTest, HoverOutlineReachesRowsThirteenAndFourteen) {
  app.game.stepState = VanishWait;
  for (int row : {1, 12, 13, 14}) {
    SCOPED_TRACE(row);
    app.hover.hoverColumn = 5;
    app.hover.hoverRow = row;
    redraw();
    const Point p = wellCellCorner(5, row);
    EXPECT_EQ(kit::pixel(p.x, p.y + 16), White);
    EXPECT_EQ(kit::pixel(p.x + 31, p.y + 16), White);
    // One pixel left of the corner is the right edge of column 4, so the white outline must stay
    // within its own cell.
    EXPECT_EQ(kit::pixel(p.x - 1, p.y + 16), Outline);  // the neighbour keeps its outline
  }
}

}  // namespace
