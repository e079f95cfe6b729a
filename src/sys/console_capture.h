#pragma once
// A console that prints into memory: how a tool or a test takes what an AI or a command
// printed. Hand its console to what prints, then read the text.
#include <cstddef>
#include <cstdio>
#include <string>

#include "sys/console.h"

class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // The console to print into.
  Console& console() { return console_; }

  // Everything printed so far.
  std::string text();

  // Everything printed since the last call.
  std::string take();

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t taken_ = 0;
  std::FILE* memory_;
  Console console_{memory_};  // after memory_, which it writes to
};
