#pragma once
// The log strip (--log-panel, the L key): a strip below the 640 x 480 picture with the last
// console lines, newest at the bottom, wrapped to its width and escaped as the console escapes
// them, so that saves, refusals, AI lines and faults show without a terminal. The picture keeps
// its pixels: the canvas grows by the strip, and the window with it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit.h"
#include "sys/console_lines.h"

inline constexpr int LogStripRows = 6;
inline constexpr int LogStripRowHeight = 18;
inline constexpr int LogStripMargin = 4;
inline constexpr int LogStripHeight = LogStripRows * LogStripRowHeight + LogStripMargin;  // 112
inline constexpr int LogStripTop = kit::ScreenHeight;
inline constexpr int LogStripTextWidth = kit::ScreenWidth - 2 * LogStripMargin;

struct LogPanel {
  bool visible = false;
  // Every line takes at least one row, so the rows shown never need more lines than this.
  ConsoleLines lines{LogStripRows};
  // The rows drawn, worked out again only when the lines change.
  std::uint64_t rowsVersion = 0;
  bool rowsReady = false;
  std::vector<std::string> rows;
};

// Shows or hides the strip by growing the canvas (and the window) by it or back to the
// picture; the strip stays as it was when the canvas cannot be changed.
void showLogPanel(LogPanel& panel, bool visible);

// The rows the strip shows: every line wrapped to `width`, the last `rows` rows of all.
std::vector<std::string> logStripRows(const std::vector<std::string>& lines, int width, std::size_t rows,
                                      const std::function<int(std::string_view)>& measure);

// Draws the strip below the picture while it is shown.
void drawLogPanel(LogPanel& panel);
