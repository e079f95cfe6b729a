#include <random>

#include "ai/builtin/ais.h"

// The baseline: one of the 22 placements, uniformly, without looking at the board.
Move AiRandom(Board /*board*/, NextSequence /*next*/, int /*runNumber*/, Console& /*console*/) {
  std::random_device device;
  for (;;) {
    const Move m{static_cast<int>(device() % 6) + 1, static_cast<Rotation>(device() % 4)};
    // The two moves whose child would stand in a wall column are drawn again.
    if ((m.x == 1 && m.r == Left) || (m.x == 6 && m.r == Right)) continue;
    return m;
  }
}
