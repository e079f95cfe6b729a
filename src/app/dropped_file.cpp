// pollDroppedFile: one load per drop on the window, a position file when the content is text
// and a replay otherwise.
#include "app/dropped_file.h"

#include "platform/kit.h"
#include "position/position_load.h"
#include "replay/replay_io.h"

void pollDroppedFile(GameState& g, Console& console) {
  const std::optional<std::string> path = kit::takeDroppedFile();
  if (!path) return;
  if (!loadDroppedPosition(g, *path, console)) loadReplay(g, *path, console);
  kit::clearDroppedFiles();
}
