#pragma once
// Points the console at a memory stream while the object lives, then back where it was.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sys/console.h"

class ConsoleCapture {
 public:
  ConsoleCapture() : previous_(consoleStream()), stream_(open_memstream(&data_, &size_)) {
    setConsoleStream(stream_);
  }
  ~ConsoleCapture() {
    setConsoleStream(previous_);
    std::fclose(stream_);
    std::free(data_);
  }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // Everything printed so far.
  std::string text() {
    std::fflush(stream_);
    return std::string(data_, size_);
  }

  // Everything printed since the last call.
  std::string take() {
    std::fflush(stream_);
    std::string fresh(data_ + taken_, size_ - taken_);
    taken_ = size_;
    return fresh;
  }

 private:
  FILE* previous_;
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t taken_ = 0;
  FILE* stream_;
};

// Runs `action` with the console captured and returns what it printed.
template <typename Action>
std::string captureConsole(Action&& action) {
  ConsoleCapture capture;
  action();
  return capture.text();
}
