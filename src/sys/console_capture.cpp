/*
 * Redirects the console into a growing memory buffer and restores the previous stream at the end,
 * so captures must end in reverse order of their start.
 */
#include "sys/console_capture.h"

#include <cstdlib>

#include "sys/console.h"

ConsoleCapture::ConsoleCapture() : previous_(consoleStream()), memory_(open_memstream(&data_, &size_)) {
  if (!memory_) {
    std::perror("open_memstream");
    std::exit(EXIT_FAILURE);
  }
  setConsoleStream(memory_);
}

ConsoleCapture::~ConsoleCapture() {
  setConsoleStream(previous_);
  // Closed before the free, since closing still flushes into the buffer.
  std::fclose(memory_);
  std::free(data_);
}

std::string ConsoleCapture::text() {
  // The stream updates data_ and size_ on a flush, so reading them without one could miss text.
  std::fflush(memory_);
  return std::string(data_, size_);
}

std::string ConsoleCapture::take() {
  std::fflush(memory_);
  std::string fresh(data_ + taken_, size_ - taken_);
  taken_ = size_;
  return fresh;
}
