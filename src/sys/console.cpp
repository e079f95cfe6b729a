/*
 * Formats each console write for the current stream and, while a copy is set, for the log lines as
 * well. The stream, the copy and the first write error are globals without a lock, and the two
 * pointers are borrowed: whoever sets them must keep the objects alive until they are replaced.
 */
#include "sys/console.h"

#include <cerrno>
#include <cstdarg>
#include <string>

#include "sys/console_lines.h"

namespace {
FILE* currentStream = nullptr;
ConsoleLines* currentCopy = nullptr;
int firstWriteError = 0;

void appendCopy(const char* format, va_list args) {
  va_list sizing;
  va_copy(sizing, args);
  // The first pass only measures, and uses its own va_list because formatting consumes it; args is
  // still needed for the second pass.
  const int length = std::vsnprintf(nullptr, 0, format, sizing);
  va_end(sizing);
  if (length <= 0) return;
  std::string text(static_cast<std::size_t>(length), '\0');
  // The extra byte is the terminator, which lands on the string's own closing null.
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  currentCopy->append(text);
}
}  // namespace

FILE* consoleStream() { return currentStream ? currentStream : stdout; }

void setConsoleStream(FILE* stream) { currentStream = stream; }

void setConsoleCopy(ConsoleLines* copy) { currentCopy = copy; }

void consolePrintf(const char* format, ...) {
  FILE* out = consoleStream();
  va_list args;
  va_start(args, format);
  if (currentCopy) {
    va_list copied;
    // Copied before the stream write below consumes args.
    va_copy(copied, args);
    appendCopy(format, copied);
    va_end(copied);
  }
  const bool written = std::vfprintf(out, format, args) >= 0;
  va_end(args);
  // The flush is where a full disk or a closed pipe shows; the first reason is kept.
  if ((std::fflush(out) != 0 || !written) && firstWriteError == 0) firstWriteError = errno != 0 ? errno : EIO;
}

int consoleWriteError() { return firstWriteError; }
