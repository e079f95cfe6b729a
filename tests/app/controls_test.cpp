// The two NEXT buttons and the AI selector: their reaction to the mouse and their pictures.
#include "screen_fixture.h"
#include "support/quiet_console.h"

namespace {

using ButtonTest = ScreenTest;
using SelectorTest = ScreenTest;

struct MouseStep {
  int mx, my, buttons;
};

// The open list: rows of 20 pixels from y 271 down to the bottom of the window, then a second
// column to the right. The eight built-in AIs fill eight rows of the first column.
constexpr int RowsPerColumn = (kit::ScreenHeight - 271) / 20;
using layout::PaletteTop;
int itemCount() { return BuiltinAiCount; }
int itemsInFirstColumn() { return std::min(itemCount(), RowsPerColumn); }

TEST_F(ButtonTest, ClickComesOnTheFirstFrameDownOnTheButtonAlsoWhenDraggedOnto) {
  struct Step {
    MouseStep mouse;
    bool hovered, held, clicked;
  };
  // The plus button covers x 298..312, y 120..134; only x 299..312, y 121..134 counts.
  const Step steps[] = {
      {{200, 200, 1}, false, false, false},  // press begins elsewhere
      {{305, 127, 1}, true, true, true},     // dragged onto the button
      {{306, 128, 1}, true, true, false},    // held: no repeat
      {{298, 127, 1}, false, false, false},  // border pixel does not count
      {{312, 134, 1}, true, true, true},     // back on it while still down: clicks again
      {{312, 134, 0}, true, false, false},   // released
      {{313, 127, 1}, false, false, false},  // one past the right edge
      {{299, 121, 1}, true, true, true},     // a new press on the first inner pixel
      {{299, 120, 0}, false, false, false},
  };
  Button& b = app.nextCountPlus;
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.mouse.mx << "," << s.mouse.my << " buttons " << s.mouse.buttons);
    mouseAt(s.mouse.mx, s.mouse.my, s.mouse.buttons);
    updateButton(b, app.input);
    EXPECT_EQ(b.hovered, s.hovered);
    EXPECT_EQ(b.held, s.held);
    EXPECT_EQ(b.clicked, s.clicked);
  }
}

TEST_F(ButtonTest, PictureShowsStateAndIcon) {
  struct Case {
    bool hovered, held;
    std::uint32_t fill;
  };
  const Case cases[] = {{false, false, 0x666666}, {true, false, 0x888888}, {true, true, 0x222222}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hovered " << c.hovered << " held " << c.held);
    app.nextCountMinus.hovered = app.nextCountPlus.hovered = c.hovered;
    app.nextCountMinus.held = app.nextCountPlus.held = c.held;
    redraw();
    // Minus at (280, 120), centre (287, 127); plus at (298, 120), centre (305, 127).
    for (int left : {280, 298}) {
      EXPECT_EQ(kit::pixel(left, 120), c.fill);
      EXPECT_EQ(kit::pixel(left + 14, 134), c.fill);
      EXPECT_EQ(kit::pixel(left + 15, 127), 0x000000u);
      EXPECT_EQ(kit::pixel(left + 1, 127), c.fill);
      EXPECT_EQ(kit::pixel(left + 2, 127), 0xAA0000u);  // bar from cx - 5 to cx + 4
      EXPECT_EQ(kit::pixel(left + 11, 126), 0xAA0000u);
      EXPECT_EQ(kit::pixel(left + 12, 126), c.fill);
    }
    EXPECT_EQ(kit::pixel(287, 123), c.fill);     // minus: no upright
    EXPECT_EQ(kit::pixel(305, 123), 0xAA0000u);  // plus: upright from cy - 5
    EXPECT_EQ(kit::pixel(305, 131), 0xAA0000u);
  }
}

TEST_F(SelectorTest, OpensChoosesAndClosesOnNewPressesOnly) {
  struct Step {
    MouseStep mouse;
    bool open;
    int selectedAi, hoveredItem;
  };
  // Head x 281..459, y 251..269 (strict); item i from y 271 + 20i to 291 + 20i.
  const int last = itemsInFirstColumn() - 1;
  const int lastBottom = 291 + 20 * last;
  const int secondColumnItem = itemCount() > RowsPerColumn + 1 ? RowsPerColumn + 1 : -1;
  const Step steps[] = {
      {{300, 260, 1}, true, 0, -1},            // press on the head opens
      {{300, 260, 1}, true, 0, -1},            // holding does not toggle again
      {{300, 340, 1}, true, 0, 3},             // dragging onto an item with the same press chooses nothing
      {{300, 340, 0}, true, 0, 3},             // released
      {{300, 340, 1}, false, 3, 3},            // a new press on item 3 chooses it and closes
      {{300, 340, 0}, false, 3, 3},            //
      {{300, 260, 1}, true, 3, -1},            // open again
      {{300, 260, 0}, true, 3, -1},            //
      {{100, 100, 1}, false, 3, -1},           // a press elsewhere closes and keeps the choice
      {{100, 100, 0}, false, 3, -1},           //
      {{460, 350, 1}, false, 3, 3},            // a closed list chooses nothing
      {{460, 350, 0}, false, 3, 3},            //
      {{459, 269, 1}, true, 3, -1},            // the head's last inner pixel
      {{459, 269, 0}, true, 3, -1},            //
      {{280, 291, 1}, false, 0, 0},            // a boundary row belongs to the upper item
      {{280, 291, 0}, false, 0, 0},            //
      {{300, 250, 1}, false, 0, -1},           // the head's border row is not the head
      {{300, 250, 0}, false, 0, -1},           //
      {{300, lastBottom, 0}, false, 0, last},  // the last item reaches y 431 with eight AIs
      {{300, lastBottom + 1, 0}, false, 0, -1},
      {{461, 300, 0}, false, 0, secondColumnItem},  // a second column only with more than fit
  };
  AiSelector& s = app.aiSelector;
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.mouse.mx << "," << step.mouse.my << " buttons "
                                    << step.mouse.buttons);
    mouseAt(step.mouse.mx, step.mouse.my, step.mouse.buttons);
    updateAiSelector(app.aiSelector, app.input);
    EXPECT_EQ(s.open, step.open);
    EXPECT_EQ(s.selectedAi, step.selectedAi);
    EXPECT_EQ(s.hoveredItem, step.hoveredItem);
  }
}

// Each App has controls of its own: the press one selector has taken is no press for another.
TEST_F(SelectorTest, TwoAppsKeepTheirOwnPresses) {
  mouseAt(300, 260, 1);
  updateAiSelector(app.aiSelector, app.input);
  ASSERT_TRUE(app.aiSelector.open);
  App other{quietConsole()};
  other.input.mouseLeftFrames = 2;  // the button still down, as other's own input counts it
  updateAiSelector(other.aiSelector, other.input);
  EXPECT_TRUE(other.aiSelector.open) << "the first frame other's selector sees the button down";
  mouseAt(300, 260, 1);
  updateAiSelector(app.aiSelector, app.input);
  EXPECT_TRUE(app.aiSelector.open) << "still held for this App: no second toggle";
}

TEST_F(SelectorTest, ItemsFollowTheNameList) {
  mouseAt(0, 0, 0);
  updateAiSelector(app.aiSelector, app.input);
  EXPECT_EQ(app.aiSelector.itemCount, itemCount());
  EXPECT_EQ(app.aiSelector.names, AiRegistry().names());
  EXPECT_EQ(app.aiSelector.names.front(), "AItest");

  app.aiSelector.names = {"one", "two"};
  updateAiSelector(app.aiSelector, app.input);
  EXPECT_EQ(app.aiSelector.itemCount, 2);
}

TEST_F(SelectorTest, PictureOfHeadArrowAndOpenList) {
  AiSelector& s = app.aiSelector;
  mouseAt(0, 0, 0);
  updateAiSelector(app.aiSelector, app.input);
  struct Case {
    bool open, headHovered;
    int hoveredItem;
    std::uint32_t head;
  };
  const Case cases[] = {{false, false, -1, 0xAAAAAA},
                        {false, true, -1, 0xCCCCCC},
                        {true, true, -1, 0x888888},
                        {true, false, 2, 0x888888}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "open " << c.open << " head " << c.headHovered << " item "
                                    << c.hoveredItem);
    s.open = c.open;
    s.headHovered = c.headHovered;
    s.hoveredItem = c.hoveredItem;
    redraw();
    EXPECT_EQ(kit::pixel(280, 250), 0x444444u);  // frame
    EXPECT_EQ(kit::pixel(280, 260), 0x444444u);
    EXPECT_EQ(kit::pixel(281, 251), c.head);
    EXPECT_EQ(kit::pixel(441, 268), c.head);
    EXPECT_EQ(kit::pixel(442, 251), 0x888888u);  // arrow box
    EXPECT_EQ(kit::pixel(459, 260), 0x444444u);  // arrow box frame
    EXPECT_EQ(kit::pixel(451, 269), 0x444444u);
    EXPECT_EQ(kit::pixel(451, 258), 0x000000u);  // the triangle
    EXPECT_EQ(kit::pixel(443, 258), 0x888888u);
    for (int i = 0; i < itemsInFirstColumn(); ++i) {
      const int t = 271 + 20 * i;
      if (!c.open && t + 20 > PaletteTop) continue;  // the palette shows there when the list is closed
      const std::uint32_t item = !c.open ? 0x000000 : (i == c.hoveredItem ? 0xAAAAAA : 0x888888);
      EXPECT_EQ(kit::pixel(281, t + 1), item) << "item " << i;
      EXPECT_EQ(kit::pixel(459, t + 19), item) << "item " << i;
      // Each open item carries its name.
      EXPECT_EQ(pixelsOtherThan(285, t + 2, 445, t + 18, item) > 10, c.open) << "item " << i;
    }
  }
  if (271 + 20 * itemCount() < PaletteTop) {  // nothing under the last item
    EXPECT_EQ(kit::pixel(300, 271 + 20 * itemCount()), 0x000000u);
  }
}

TEST_F(SelectorTest, ALongListStandsInTwoColumnsAndTheWheelReachesTheRest) {
  // Three and a half columns of names: two fit beside each other, the wheel turns the rest in.
  const int count = RowsPerColumn * 3 + RowsPerColumn / 2;
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("AI " + std::to_string(i));
  app.aiSelector.names = names;
  AiSelector& s = app.aiSelector;
  auto frame = [&](int mx, int my, int buttons) {
    mouseAt(mx, my, buttons);
    updateAiSelector(app.aiSelector, app.input);
  };
  frame(300, 260, 1);  // open
  frame(300, 260, 0);
  ASSERT_TRUE(s.open);

  // Item i is chosen by pressing where the list shows it, after turning the wheel as needed.
  for (int i : {0, RowsPerColumn - 1, RowsPerColumn, 2 * RowsPerColumn - 1, 2 * RowsPerColumn, count - 1}) {
    SCOPED_TRACE(i);
    int left = 0, top = 0;
    for (int turns = 0; !selectorItemCorner(s, i, left, top) && turns < count; ++turns) {
      kit::scriptWheel(i < s.firstItem ? 1 : -1);
      frame(0, 0, 0);
    }
    ASSERT_TRUE(selectorItemCorner(s, i, left, top));
    EXPECT_GE(left, s.x);
    EXPECT_LE(left + 180, kit::ScreenWidth);
    EXPECT_LE(top + 20, kit::ScreenHeight);
    redraw();
    EXPECT_EQ(kit::pixel(left + 1, top + 1), 0x888888u);
    EXPECT_GT(pixelsOtherThan(left + 5, top + 2, left + 175, top + 18, 0x888888), 10) << "the name is drawn";
    frame(left + 10, top + 10, 1);
    frame(left + 10, top + 10, 0);
    EXPECT_EQ(s.selectedAi, i);
    EXPECT_FALSE(s.open);
    frame(300, 260, 1);  // open again for the next one
    frame(300, 260, 0);
  }

  // The wheel stops at both ends, and turns nothing while the list is closed.
  for (int k = 0; k < count; ++k) kit::scriptWheel(-1);
  frame(0, 0, 0);
  EXPECT_EQ(s.firstItem, 2 * RowsPerColumn);
  for (int k = 0; k < count; ++k) kit::scriptWheel(1);
  frame(0, 0, 0);
  EXPECT_EQ(s.firstItem, 0);
  frame(100, 100, 1);
  frame(100, 100, 0);
  kit::scriptWheel(-1);
  frame(0, 0, 0);
  EXPECT_EQ(s.firstItem, 0);
}

TEST_F(SelectorTest, PickingAnItemOverThePaletteKeepsTheEditColour) {
  std::vector<std::string> names;
  for (int i = 0; i < RowsPerColumn; ++i) names.push_back("AI " + std::to_string(i));
  app.aiSelector.names = names;
  AiSelector& s = app.aiSelector;
  const CellCode before = app.settings.editColor;
  auto frame = [&](int mx, int my, int buttons) {
    mouseAt(mx, my, buttons);
    updateHover(app.hover, app.settings.nextCount);
    updateAiSelector(app.aiSelector, app.input);
    if (buttons) editAtMouse(app);
  };
  frame(300, 260, 1);  // open
  frame(300, 260, 0);
  const int overPalette = (PaletteTop + 5 - 271) / 20;  // the item drawn over the palette
  int left = 0, top = 0;
  ASSERT_TRUE(selectorItemCorner(s, overPalette, left, top));
  frame(left + 40, PaletteTop + 5, 1);
  EXPECT_EQ(s.selectedAi, overPalette);
  EXPECT_EQ(app.settings.editColor, before);
  frame(left + 40, PaletteTop + 5, 0);
  frame(left + 40, PaletteTop + 5, 1);  // the list is closed now: the same press picks the colour
  EXPECT_NE(app.settings.editColor, before);
}

TEST_F(SelectorTest, HeadShowsTheSelectedName) {
  mouseAt(0, 0, 0);
  updateAiSelector(app.aiSelector, app.input);
  auto headText = [] {
    std::vector<std::uint32_t> box;
    for (int y = 252; y < 268; ++y)
      for (int x = 285; x < 442; ++x) box.push_back(kit::pixel(x, y));
    return box;
  };
  redraw();
  EXPECT_GT(pixelsOtherThan(285, 252, 442, 268, 0xAAAAAA), 10);
  const auto first = headText();
  app.aiSelector.selectedAi = 3;
  redraw();
  EXPECT_NE(headText(), first);
  app.aiSelector.selectedAi = 0;
  redraw();
  EXPECT_EQ(headText(), first);
}

TEST_F(SelectorTest, ALongNameStaysInsideTheHeadAndItsItem) {
  // A name from data/ais.txt can be wider than the selector; it is cut at the selector's right
  // edge instead of running over the preview beside the list.
  auto rightOfSelector = [] {
    std::vector<std::uint32_t> box;
    for (int y = 250; y < 291; ++y)
      for (int x = 460; x < kit::ScreenWidth; ++x) box.push_back(kit::pixel(x, y));
    return box;
  };
  AiSelector& s = app.aiSelector;
  s.open = true;
  app.aiSelector.names = {"short"};
  mouseAt(0, 0, 0);
  updateAiSelector(app.aiSelector, app.input);
  redraw();
  const auto beside = rightOfSelector();

  app.aiSelector.names = {"とても長い名前の外部AIでセレクタの幅を超えるもの"};
  updateAiSelector(app.aiSelector, app.input);
  redraw();
  EXPECT_EQ(rightOfSelector(), beside);
  EXPECT_GT(pixelsOtherThan(285, 252, 442, 268, 0x888888), 10) << "the head shows the name";
  EXPECT_GT(pixelsOtherThan(285, 273, 455, 289, 0x888888), 10) << "the item shows the name";
  EXPECT_EQ(kit::pixel(451, 258), 0x000000u) << "the arrow is drawn over the name";
}

}  // namespace
