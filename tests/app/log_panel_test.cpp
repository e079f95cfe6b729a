// The log strip below the picture: the picture keeps every pixel, the window grows at its
// scale, and the strip shows the newest lines escaped and wrapped.
#include "app/log_panel.h"

#include <vector>

#include "screen_fixture.h"

namespace {

std::vector<std::uint32_t> pixelsOf(int x1, int y1, int x2, int y2) {
  std::vector<std::uint32_t> out;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) out.push_back(kit::pixel(x, y));
  return out;
}

std::vector<std::uint32_t> picture() { return pixelsOf(0, 0, kit::ScreenWidth, kit::ScreenHeight); }

// The strip below its edge line.
std::vector<std::uint32_t> strip() {
  return pixelsOf(0, LogStripTop + 1, kit::ScreenWidth, LogStripTop + LogStripHeight);
}

// Rows counted from the bottom of the strip: 1 is the newest.
int textInRowFromBottom(int n) {
  const int top = LogStripTop + LogStripHeight - n * LogStripRowHeight;
  return pixelsOtherThan(0, top, kit::ScreenWidth, top + LogStripRowHeight, kit::pixel(0, LogStripTop + 2));
}

class LogPanelTest : public ScreenTest {
 protected:
  void TearDown() override {
    showLogPanel(panel, false);
    kit::scriptWindowSize(kit::ScreenWidth, kit::ScreenHeight);
  }

  void redrawWithStrip() {
    redraw();
    drawLogPanel(panel);
  }

  // The strip as it shows `text` written to the console.
  std::vector<std::uint32_t> stripShowing(const std::string& text) {
    panel = LogPanel{};
    panel.lines.append(text);
    showLogPanel(panel, true);
    redrawWithStrip();
    return strip();
  }

  LogPanel panel;
};

TEST_F(LogPanelTest, ThePictureKeepsItsPixelsAndTheWindowGrowsAtItsScale) {
  app.game.board.at(2, 1) = Red;
  app.game.board.at(3, 1) = Blue;
  app.settings.editColor = Yellow;
  kit::scriptWindowSize(2 * kit::ScreenWidth, 2 * kit::ScreenHeight);
  redraw();
  const std::vector<std::uint32_t> without = picture();

  panel.lines.append("saved replay/0001.rep\n");
  showLogPanel(panel, true);
  ASSERT_TRUE(panel.visible);
  EXPECT_EQ(kit::canvasHeight(), kit::ScreenHeight + LogStripHeight);
  redrawWithStrip();
  EXPECT_EQ(picture(), without);
  EXPECT_GT(textInRowFromBottom(1), 0);

  // The mouse still lands on the cell it is over, in the grown window at twice the size.
  const Point cell = wellCellCentre(3, 1);
  kit::scriptMouse(2 * cell.x, 2 * cell.y, 0);
  int x = 0, y = 0;
  kit::mousePosition(x, y);
  EXPECT_EQ(x, cell.x);
  EXPECT_EQ(y, cell.y);

  showLogPanel(panel, false);
  EXPECT_FALSE(panel.visible);
  EXPECT_EQ(kit::canvasHeight(), kit::ScreenHeight);
  redraw();
  EXPECT_EQ(picture(), without);
}

TEST_F(LogPanelTest, ShowsControlBytesAsTheConsoleEscapesThem) {
  const std::vector<std::uint32_t> raw = stripShowing("saved\nesc\x1b[31m bell\a\n");
  const std::vector<std::uint32_t> escaped = stripShowing("saved\nesc\\x1b[31m bell\\x07\n");
  EXPECT_EQ(raw, escaped);
  EXPECT_GT(textInRowFromBottom(1), 0);
  EXPECT_GT(textInRowFromBottom(2), 0);
  EXPECT_EQ(textInRowFromBottom(3), 0);
}

TEST_F(LogPanelTest, WrapsALongLineIntoRowsNewestAtTheBottom) {
  std::string longLine;
  for (int i = 0; i < 30; ++i) longLine += "word" + std::to_string(i) + " ";
  stripShowing("short\n");
  EXPECT_GT(textInRowFromBottom(1), 0);
  EXPECT_EQ(textInRowFromBottom(2), 0);

  stripShowing("short\n" + longLine + "\n");
  // 30 words do not fit one 632-pixel row: the line takes the bottom two rows at least, and
  // the older line stands above them.
  EXPECT_GT(textInRowFromBottom(1), 0);
  EXPECT_GT(textInRowFromBottom(2), 0);
  EXPECT_GT(textInRowFromBottom(3), 0);
  const std::vector<std::string> rows =
      logStripRows({"short", longLine}, LogStripTextWidth, LogStripRows, [](std::string_view t) {
        return kit::textWidth(std::string(t));
      });
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows.front(), "short");
  for (const std::string& row : rows) EXPECT_LE(kit::textWidth(row), LogStripTextWidth) << row;
}

TEST(LogStripRows, KeepsTheLastRowsOfTheNewestLines) {
  const auto eightPerByte = [](std::string_view t) { return 8 * static_cast<int>(t.size()); };
  const std::vector<std::string> lines{"oldest", "old", "aaaa bbbb cccc"};
  EXPECT_EQ(logStripRows(lines, 80, 2, eightPerByte), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
  EXPECT_EQ(logStripRows(lines, 80, 3, eightPerByte), (std::vector<std::string>{"old", "aaaa bbbb", "cccc"}));
  EXPECT_EQ(logStripRows({}, 80, 3, eightPerByte), std::vector<std::string>{});
}

}  // namespace
