/*
 * One console on standard output, built at the first call and shared.
 */
#include "app/window_console.h"

#include <cstdio>

// TRANSITIONAL
Console& windowConsole() {
  static Console console(stdout);
  return console;
}
