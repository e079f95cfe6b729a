#pragma once
// What the user set in the window, apart from the game: the colour the mouse paints with,
// whether the help panel shows, and how many NEXT pairs are drawn. Initialise, retry and the
// loads make a new game and leave these as they are.
#include <cstdint>

#include "board/board.h"

struct WindowSettings {
  CellCode editColor = Empty;
  bool helpVisible = false;
  std::int32_t nextCount = 2;
  bool operator==(const WindowSettings&) const = default;
};

// The NEXT count: no upper bound, never below 0 (keys and on-screen buttons alike).
void increaseNextCount(WindowSettings& s);
void decreaseNextCount(WindowSettings& s);
