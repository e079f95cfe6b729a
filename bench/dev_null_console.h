#pragma once
// A console on /dev/null for the benchmarks: the AIs format and write their lines as they do in
// the window, so that the times include it, and the terminal shows the figures alone.
#include <cstdio>

#include "sys/console.h"

class DevNullConsole {
 public:
  DevNullConsole() : file_(std::fopen("/dev/null", "w")) {}
  ~DevNullConsole() {
    if (file_) std::fclose(file_);
  }
  DevNullConsole(const DevNullConsole&) = delete;
  DevNullConsole& operator=(const DevNullConsole&) = delete;

  Console& console() { return console_; }

 private:
  std::FILE* file_;
  Console console_{file_};  // quiet if /dev/null could not be opened
};
