#pragma once
// One way to read an input file (a replay, a position, a template, an AI list): regular files
// only, opened without blocking so that a FIFO or device is refused at once, and never more
// read than the format needs, so /dev/zero or a huge file costs nothing.
#include <cstddef>
#include <string>

#include "sys/file_error.h"

// What to do with bytes past the limit: a format with a fixed length ignores them, a text
// format refuses the file.
enum class PastLimit { Ignore, Refuse };

struct InputFile {
  std::string bytes;  // at most `limit` bytes
  FileError error;    // set when the file could not be read; `bytes` is then empty
};

// Text files (positions, templates, AI lists) are refused beyond this size.
inline constexpr std::size_t TextFileLimit = 256 * 1024;

InputFile readInputFile(const std::string& path, std::size_t limit, PastLimit pastLimit);
