// pollDroppedFile: one load per drop on the window, a position file when the content is text
// and a replay otherwise.
#include "app/dropped_file.h"

#include "app/window_console.h"
#include "platform/kit.h"
#include "position/position_load.h"
#include "replay/replay_io.h"

void pollDroppedFile(GameState& g) {
  const std::optional<std::string> path = kit::takeDroppedFile();
  if (!path) return;
  if (!loadDroppedPosition(g, *path, windowConsole())) loadReplay(g, *path, windowConsole());
  kit::clearDroppedFiles();
}
