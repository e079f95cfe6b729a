#pragma once
// A console captured around one action.
#include <string>

#include "sys/console_capture.h"

// Runs `action` on a captured console (action(Console&)) and returns what it printed there.
template <typename Action>
std::string captureConsole(Action&& action) {
  ConsoleCapture capture;
  action(capture.console());
  return capture.text();
}
