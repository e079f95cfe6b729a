/*
 * Loads a replay from a dropped file's path, then clears the drops.
 */
#include "frontend/dropped_file.h"

#include "kit/kit.h"
#include "replay/replay_io.h"

void pollDroppedFile(GameState& g) {
  const std::optional<std::string> path = kit::takeDroppedFile();
  if (!path) return;
  loadReplay(g, *path);
  kit::clearDroppedFiles();
}
