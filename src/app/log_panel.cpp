/*
 * Shows the latest console lines in a strip added below the picture: one function resizes the
 * canvas, one wraps lines into rows, and drawing reuses those rows until the lines' version
 * changes.
 */
#include "app/log_panel.h"

#include "sys/text_wrap.h"

namespace {

constexpr std::uint32_t StripBack = 0x202020;
constexpr std::uint32_t StripEdge = 0x606060;
constexpr std::uint32_t StripText = 0xE0E0E0;

int fontWidth(std::string_view text) { return kit::textWidth(std::string(text)); }

}  // namespace

void showLogPanel(LogPanel& panel, bool visible) {
  const int height = visible ? kit::ScreenHeight + LogStripHeight : kit::ScreenHeight;
  // The flag follows only a resize that returned 0, so it keeps matching the canvas height.
  if (kit::setCanvasHeight(height) == 0) panel.visible = visible;
}

std::vector<std::string> logStripRows(const std::vector<std::string>& lines, int width, std::size_t rows,
                                      const std::function<int(std::string_view)>& measure) {
  // From the newest line back, only as far as the strip reaches.
  std::vector<std::string> shown;
  for (auto line = lines.rbegin(); line != lines.rend() && shown.size() < rows; ++line) {
    std::vector<std::string> wrapped = wrapText(*line, width, measure);
    // Inserting at the front keeps reading order although the lines are visited newest first.
    shown.insert(shown.begin(), wrapped.begin(), wrapped.end());
  }
  // The oldest line taken can overshoot: with 6 rows wanted, 5 filled and a line wrapping to 3,
  // the first 2 of 8 go.
  if (shown.size() > rows) shown.erase(shown.begin(), shown.end() - static_cast<std::ptrdiff_t>(rows));
  return shown;
}

void drawLogPanel(LogPanel& panel) {
  if (!panel.visible) return;
  // rowsReady forces the first wrap even if the version still equals the initial 0 of rowsVersion.
  if (!panel.rowsReady || panel.rowsVersion != panel.lines.version()) {
    panel.rows = logStripRows(panel.lines.lines(), LogStripTextWidth, LogStripRows, fontWidth);
    panel.rowsVersion = panel.lines.version();
    panel.rowsReady = true;
  }
  const int bottom = LogStripTop + LogStripHeight;
  kit::drawRect(0, LogStripTop, kit::ScreenWidth, bottom, StripBack, true);
  kit::drawRect(0, LogStripTop, kit::ScreenWidth, LogStripTop + 1, StripEdge, true);
  // Newest at the bottom row, the older ones above it.
  int y = bottom - LogStripRowHeight * static_cast<int>(panel.rows.size());
  for (const std::string& row : panel.rows) {
    kit::drawTextClipped(LogStripMargin, y, StripText, row, kit::ScreenWidth - LogStripMargin);
    y += LogStripRowHeight;
  }
}
