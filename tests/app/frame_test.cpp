// Whole frame updates: the mouse reaches the selector, the buttons and the edit in one frame.
#include "app/frame_update.h"
#include "app/main_loop.h"
#include "game/input_state.h"
#include "screen_fixture.h"

namespace {

class FrameTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    app.input = InputState{};
  }

  void frameWithMouse(int mx, int my, int buttons) {
    kit::scriptMouse(mx, my, buttons);
    sampleInput(app.input);
    frameUpdate(app);
  }
};

TEST_F(FrameTest, PressOnAWellCellWithTheListOpenClosesItAndEditsTheCell) {
  GameState& g = app.game;
  app.settings.editColor = Red;
  frameWithMouse(300, 260, 1);  // open the list
  frameWithMouse(300, 260, 0);
  ASSERT_TRUE(app.aiSelector.open);

  const Point cell = wellCellCentre(1, 10);
  frameWithMouse(cell.x, cell.y, 1);
  EXPECT_FALSE(app.aiSelector.open);
  EXPECT_EQ(app.aiSelector.selectedAi, 0);
  EXPECT_EQ(g.board.at(1, 10), Red);
  EXPECT_EQ(g.history[g.moveIndex].board, g.board);
}

TEST_F(FrameTest, HoldingOrDraggingDoesNotEditAgain) {
  GameState& g = app.game;
  app.settings.editColor = Blue;
  const Point a = wellCellCentre(1, 10);
  const Point b = wellCellCentre(2, 10);
  frameWithMouse(a.x, a.y, 1);
  frameWithMouse(b.x, b.y, 1);
  EXPECT_EQ(g.board.at(1, 10), Blue);
  EXPECT_EQ(g.board.at(2, 10), Empty);
}

TEST_F(FrameTest, DuringAChainThePressDoesNotEditButControlsStillReact) {
  GameState& g = app.game;
  g.stepState = VanishWait;
  g.stepTimer = 100;
  app.settings.editColor = Red;
  frameWithMouse(300, 450, 1);  // palette slot 0
  frameWithMouse(300, 450, 0);
  EXPECT_EQ(app.settings.editColor, Red);
  frameWithMouse(300, 260, 1);
  EXPECT_TRUE(app.aiSelector.open);
  frameWithMouse(300, 260, 0);
  frameWithMouse(305, 127, 1);
  EXPECT_EQ(app.settings.nextCount, 3);
}

TEST_F(FrameTest, NextButtonsChangeTheCountOnEachNewArrival) {
  struct Step {
    int mx, my, buttons;
    int nextCount;
  };
  const Step steps[] = {
      {200, 200, 1, 2},  // press begins outside
      {305, 127, 1, 3},  // dragged onto plus
      {305, 127, 1, 3},  // held
      {287, 127, 1, 2},  // slid onto minus while down
      {287, 127, 0, 2},  //
      {287, 127, 1, 1}, {287, 127, 0, 1}, {287, 127, 1, 0},
      {287, 127, 0, 0}, {287, 127, 1, 0},  // never below zero
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.mx << "," << s.my << " buttons " << s.buttons);
    frameWithMouse(s.mx, s.my, s.buttons);
    EXPECT_EQ(app.settings.nextCount, s.nextCount);
  }
}

// The window at twice the size and at a size with black borders: a press at the centre of
// what is shown over a picture pixel reaches the same cell, slot and item as at scale 1,
// and a press on the border reaches nothing.
class ScaledFrameTest : public FrameTest {
 protected:
  void TearDown() override { kit::scriptWindowSize(kit::ScreenWidth, kit::ScreenHeight); }

  void scaledFrame(const kit::Viewport& v, Point p, int buttons) {
    frameWithMouse(v.x + p.x * v.scale + v.scale / 2, v.y + p.y * v.scale + v.scale / 2, buttons);
  }
};

TEST_F(ScaledFrameTest, PressesHitTheCellSlotAndItemUnderTheMouse) {
  const Point windowSizes[] = {{2 * kit::ScreenWidth, 2 * kit::ScreenHeight}, {1400, 1000}, {1000, 700}};
  for (const Point size : windowSizes) {
    SCOPED_TRACE(testing::Message() << "window " << size.x << " x " << size.y);
    SetUp();
    kit::scriptWindowSize(size.x, size.y);
    const kit::Viewport v = kit::viewportFor(size.x, size.y);
    GameState& g = app.game;

    scaledFrame(v, {280 + 32 + 1, 436}, 1);  // palette slot 1, red
    scaledFrame(v, {280 + 32 + 1, 436}, 0);
    EXPECT_EQ(app.settings.editColor, Red);

    const Point cell = wellCellCorner(2, 5);  // the corner pixel belongs to the cell
    scaledFrame(v, cell, 1);
    scaledFrame(v, cell, 0);
    EXPECT_EQ(g.board.at(2, 5), Red);
    EXPECT_EQ(g.board.at(1, 5), Empty);
    EXPECT_EQ(g.board.at(2, 6), Empty);

    scaledFrame(v, {305, 127}, 1);  // NEXT plus
    scaledFrame(v, {305, 127}, 0);
    EXPECT_EQ(app.settings.nextCount, 3);

    scaledFrame(v, {300, 260}, 1);  // open the selector, pick item 2
    scaledFrame(v, {300, 260}, 0);
    scaledFrame(v, {300, app.aiSelector.listTop + 2 * 20 + 10}, 1);
    scaledFrame(v, {300, app.aiSelector.listTop + 2 * 20 + 10}, 0);
    EXPECT_EQ(app.aiSelector.selectedAi, 2);

    if (v.x > 0) {  // the left border lies outside the well
      const Board before = g.board;
      frameWithMouse(v.x - 1, v.y + cell.y * v.scale, 1);
      frameWithMouse(v.x - 1, v.y + cell.y * v.scale, 0);
      EXPECT_EQ(app.hover.hoverColumn, 0);
      EXPECT_EQ(g.board, before);
    }
  }
}

}  // namespace
