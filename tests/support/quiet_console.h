#pragma once
// A console whose lines go nowhere, for tests that build an App and look at none of its lines.
#include "sys/console.h"

inline Console& quietConsole() {
  static Console quiet(nullptr);  // never copied to, never fails: nothing of it changes
  return quiet;
}
