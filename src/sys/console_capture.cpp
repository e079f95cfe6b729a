/*
 * Collects output in an open_memstream buffer, whose pointer and size are current only after a
 * flush, hence the fflush before each read.
 */
#include "sys/console_capture.h"

#include <cstdlib>

namespace {
std::FILE* openMemory(char** data, std::size_t* size) {
  std::FILE* memory = open_memstream(data, size);
  if (!memory) {
    std::perror("open_memstream");
    std::exit(EXIT_FAILURE);
  }
  return memory;
}
}  // namespace

ConsoleCapture::ConsoleCapture() : memory_(openMemory(&data_, &size_)) {}

ConsoleCapture::~ConsoleCapture() {
  // The stream uses the buffer until fclose, so free comes second.
  std::fclose(memory_);
  std::free(data_);
}

std::string ConsoleCapture::text() {
  std::fflush(memory_);
  return std::string(data_, size_);
}

std::string ConsoleCapture::take() {
  std::fflush(memory_);
  std::string fresh(data_ + taken_, size_ - taken_);
  taken_ = size_;
  return fresh;
}
