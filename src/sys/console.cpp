#include "sys/console.h"

#include <cerrno>
#include <cstdarg>

namespace {
FILE* currentStream = nullptr;
int firstWriteError = 0;
}  // namespace

FILE* consoleStream() { return currentStream ? currentStream : stdout; }

void setConsoleStream(FILE* stream) { currentStream = stream; }

void consolePrintf(const char* format, ...) {
  FILE* out = consoleStream();
  va_list args;
  va_start(args, format);
  const bool written = std::vfprintf(out, format, args) >= 0;
  va_end(args);
  // The flush is where a full disk or a closed pipe shows; the first reason is kept.
  if ((std::fflush(out) != 0 || !written) && firstWriteError == 0) firstWriteError = errno != 0 ? errno : EIO;
}

int consoleWriteError() { return firstWriteError; }
