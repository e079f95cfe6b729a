// The scene of docs/screenshot.png, the README's picture of the window, drawn by the
// offscreen back end into $TOKOKUPURO_SCREENSHOT_OUT (a temp file when unset).
// scripts/screenshot compares it with the committed picture, or writes that anew.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/main_loop.h"
#include "position/position_file.h"
#include "position/position_game.h"
#include "screen_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using ScreenshotTest = ScreenTest;

TEST_F(ScreenshotTest, DrawsTheReadmeScene) {
  const char* sourceDir = std::getenv("TOKOKUPURO_SOURCE_DIR");
  const fs::path source(sourceDir ? sourceDir : ".");

  // A mid-game position from examples/, red chosen, the mouse over a cell of the well.
  Position position;
  std::string error;
  ASSERT_TRUE(parsePosition(readAll(source / "examples/garbage-midgame.txt"), position, error)) << error;
  startGameFromPosition(theGame(), position);
  theGame().editColor = Red;
  theGame().nextCount = 3;
  hoverAt(wellCellCentre(3, 7).x, wellCellCentre(3, 7).y);
  kit::clearScreen();
  drawFrame();
  FrameRateMeter meter;
  paceFrame(meter);

  const char* out = std::getenv("TOKOKUPURO_SCREENSHOT_OUT");
  const fs::path path =
      out ? fs::path(out)
          : fs::temp_directory_path() / ("tokokupuro-screenshot-" + std::to_string(getpid()) + ".png");
  ASSERT_EQ(kit::saveScreenshot(path.string()), 0);
  EXPECT_GT(fs::file_size(path), std::uintmax_t{kit::ScreenWidth} * kit::ScreenHeight * 3);
  if (!out) fs::remove(path);
}

}  // namespace
