#pragma once
// The console captured around one action.
#include <string>

#include "sys/console_capture.h"

// Runs `action` with the console captured and returns what it printed.
template <typename Action>
std::string captureConsole(Action&& action) {
  ConsoleCapture capture;
  action();
  return capture.text();
}
