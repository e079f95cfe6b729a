/*
 * Formats each write for the stream and, while a copy is set, first formats it for the copy as
 * well. A va_list can be walked only once, so the extra passes run on va_copy duplicates.
 */
#include "sys/console.h"

#include <cerrno>
#include <cstdarg>
#include <string>

#include "sys/console_lines.h"

namespace {
void appendCopy(ConsoleLines& copy, const char* format, va_list args) {
  va_list sizing;
  va_copy(sizing, args);
  const int length = std::vsnprintf(nullptr, 0, format, sizing);
  va_end(sizing);
  if (length <= 0) return;
  std::string text(static_cast<std::size_t>(length), '\0');
  // The extra byte is for the terminating null: "abc" has length 3 and needs a limit of 4.
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  copy.append(text);
}
}  // namespace

void Console::print(const char* format, ...) {
  if (!stream_) return;
  va_list args;
  va_start(args, format);
  if (copy_) {
    va_list copied;
    va_copy(copied, args);
    appendCopy(*copy_, format, copied);
    va_end(copied);
  }
  const bool written = std::vfprintf(stream_, format, args) >= 0;
  va_end(args);
  // The flush is where a full disk or a closed pipe shows; the first reason is kept.
  if ((std::fflush(stream_) != 0 || !written) && firstWriteError_ == 0)
    firstWriteError_ = errno != 0 ? errno : EIO;
}
