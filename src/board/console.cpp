/*
 * Sends formatted text to one shared stream, stdout while none is set, and flushes after each
 * print so output appears at once.
 */
#include "board/console.h"

#include <cstdarg>

namespace {
FILE* currentStream = nullptr;
}

FILE* consoleStream() { return currentStream ? currentStream : stdout; }

void setConsoleStream(FILE* stream) { currentStream = stream; }

void consolePrintf(const char* format, ...) {
  FILE* out = consoleStream();
  va_list args;
  va_start(args, format);
  std::vfprintf(out, format, args);
  va_end(args);
  std::fflush(out);
}
