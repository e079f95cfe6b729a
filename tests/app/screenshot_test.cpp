// The scenes of the README's pictures, drawn by the offscreen back end into the folder
// $TOKOKUPURO_SCREENSHOT_DIR (a temp folder when unset): docs/screenshot.png, the window, and
// docs/study.png, the placements overlay and the log strip. scripts/screenshot compares them
// with the committed pictures, or writes those anew.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/chain_playback.h"
#include "app/log_panel.h"
#include "app/main_loop.h"
#include "app/placement_overlay.h"
#include "position/position_file.h"
#include "position/position_game.h"
#include "replay/replay_io.h"
#include "screen_fixture.h"
#include "sys/console.h"
#include "sys/console_capture.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the game from a position file of examples/.
void startFromExample(GameState& g, const std::string& name) {
  const char* sourceDir = std::getenv("TOKOKUPURO_SOURCE_DIR");
  const fs::path source(sourceDir ? sourceDir : ".");
  Position position;
  std::string error;
  ASSERT_TRUE(parsePosition(readAll(source / "examples" / name), position, error)) << error;
  startGameFromPosition(g, position);
}

// Draws the frame with its frame-rate figure and writes it as NAME in the output folder.
void saveScene(const std::string& name) {
  FrameRateMeter meter;
  paceFrame(meter);
  const char* out = std::getenv("TOKOKUPURO_SCREENSHOT_DIR");
  const fs::path folder = out ? fs::path(out) : fs::temp_directory_path();
  const fs::path path = out ? folder / name : folder / ("tokokupuro-" + std::to_string(getpid()) + "-" + name);
  ASSERT_EQ(kit::saveScreenshot(path.string()), 0);
  EXPECT_GT(fs::file_size(path), std::uintmax_t{kit::ScreenWidth} * kit::canvasHeight() * 3);
  if (!out) fs::remove(path);
}

using ScreenshotTest = ScreenTest;

TEST_F(ScreenshotTest, DrawsTheWindowScene) {
  // A mid-game position from examples/, red chosen, the mouse over a cell of the well.
  startFromExample(app.game, "garbage-midgame.txt");
  app.settings.editColor = Red;
  app.settings.nextCount = 3;
  hoverAt(wellCellCentre(3, 7).x, wellCellCentre(3, 7).y);
  kit::clearScreen();
  drawFrame(app);
  saveScene("screenshot.png");
}

// A chain waiting to be set off, studied: the placements that fire over the well, the pace at
// ×½, and the strip with what the console printed: a replay saved, then an AI's line.
TEST_F(ScreenshotTest, DrawsTheStudyScene) {
  startFromExample(app.game, "three-chain.txt");
  app.settings.nextCount = 3;
  app.placementOverlay.visible = true;
  cyclePace(app.chainPlayback);
  cyclePace(app.chainPlayback);
  cyclePace(app.chainPlayback);

  LogPanel panel;
  // The save's own lines, written into a fresh folder so that the name is always the first.
  const fs::path work = fs::temp_directory_path() / ("tokokupuro-study-" + std::to_string(getpid()));
  fs::create_directories(work);
  const fs::path home = fs::current_path();
  fs::current_path(work);
  {
    ConsoleCapture quiet;
    quiet.console().copyTo(&panel.lines);
    saveReplay(app.game, quiet.console());
  }
  fs::current_path(home);
  fs::remove_all(work);
  // An AI's line with control bytes in it, shown escaped and wrapped.
  panel.lines.append("> my-ai stderr: \x1b[31mno placement scores above 1000 of the 22 tried, "
                     "keeping the first that fires\x1b[0m\a\n");

  showLogPanel(panel, true);
  kit::clearScreen();
  drawFrame(app);
  drawLogPanel(panel);
  saveScene("study.png");

  showLogPanel(panel, false);
}

}  // namespace
