#pragma once
// Points the console at a memory stream while the object lives, then back where it was: how a
// tool or a test takes what an AI or a command printed.
#include <cstddef>
#include <cstdio>
#include <string>

class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // Everything printed so far.
  std::string text();

  // Everything printed since the last call.
  std::string take();

 private:
  FILE* previous_;
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t taken_ = 0;
  FILE* memory_;
};
