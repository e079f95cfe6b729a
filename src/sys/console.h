#pragma once
// A console: where the lines of the AIs, the commands and the board dump go, UTF-8, each write
// flushed at once. `main` of the window and of tokokupuro-cli each makes one on standard
// output and hands it to what prints; a worker that plays beside others gets a quiet one, and
// a tool or a test that wants an AI's lines prints into a ConsoleCapture.
#include <cstdio>

class ConsoleLines;

class Console {
 public:
  // Writes go to `stream`; a console made with nullptr is quiet: its writes go nowhere.
  explicit Console(std::FILE* stream) : stream_(stream) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // printf-style write, flushed afterwards.
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // While set, what each write puts on the stream is also appended to `copy` (the window's log
  // strip); the stream gets the same bytes as without it. nullptr ends the copy.
  void copyTo(ConsoleLines* copy) { copy_ = copy; }

  // The system's error number of the first write that failed, 0 while every write succeeded:
  // a tool checks it before it reports success.
  int writeError() const { return firstWriteError_; }

 private:
  std::FILE* stream_;
  ConsoleLines* copy_ = nullptr;
  int firstWriteError_ = 0;
};
