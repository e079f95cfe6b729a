#include "sys/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "sys/file_kind.h"

namespace {

// Reads until end of file or until `wanted` bytes are in; a read error ends with `error` set.
std::string readUpTo(int fd, std::size_t wanted, FileError& error) {
  std::string bytes;
  char chunk[64 * 1024];
  while (bytes.size() < wanted) {
    const std::size_t ask = std::min(sizeof chunk, wanted - bytes.size());
    const ssize_t got = ::read(fd, chunk, ask);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = fileFailure(FileProblem::ReadFailed, errno);
      return {};
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return bytes;
}

}  // namespace

InputFile readInputFile(const std::string& path, std::size_t limit, PastLimit pastLimit) {
  InputFile result;
  if (path.empty()) {
    result.error = fileFailure(FileProblem::EmptyPath);
    return result;
  }
  // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.error = fileFailure(FileProblem::CannotOpen, errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = fileFailure(FileProblem::ReadFailed, errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.error = fileFailure(FileProblem::NotRegular);
    result.error.what = fileKind(info.st_mode);
  } else if (pastLimit == PastLimit::Refuse && static_cast<std::uintmax_t>(info.st_size) > limit) {
    // Refused before reading: the limit itself can be large (a gigabyte of CSV).
    result.error = fileFailure(FileProblem::TooLarge);
    result.error.limit = limit;
  } else {
    // One byte past the limit tells a file that is too long from one that fits exactly; a file
    // may also grow while it is read.
    const std::size_t wanted = pastLimit == PastLimit::Refuse ? limit + 1 : limit;
    result.bytes = readUpTo(fd, wanted, result.error);
    if (!result.error && result.bytes.size() > limit) {
      result.bytes.clear();
      result.error = fileFailure(FileProblem::TooLarge);
      result.error.limit = limit;
    }
  }
  ::close(fd);
  return result;
}
