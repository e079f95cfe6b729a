/*
 * Steps the NEXT count by one; at 0 a decrease does nothing.
 */
#include "app/window_settings.h"

void increaseNextCount(WindowSettings& s) { s.nextCount += 1; }

void decreaseNextCount(WindowSettings& s) {
  if (s.nextCount > 0) s.nextCount -= 1;
}
