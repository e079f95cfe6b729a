#include "sys/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "sys/file_kind.h"

namespace {

FileError writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return fileFailure(FileProblem::WriteFailed, errno);
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return {};
}

// close() is where some file systems report a full disk, so its result counts.
FileError closeChecked(int fd) {
  if (::close(fd) != 0 && errno != EINTR) return fileFailure(FileProblem::WriteFailed, errno);
  return {};
}

// The longest part of the target's name that a temporary name repeats, well under the 255
// bytes a name may have.
constexpr std::size_t TemporaryNameStem = 200;

// Creates a new, uniquely named file in the target's folder, so that the final rename stays
// on one file system.
int createTemporaryBeside(const std::string& path, std::string& temporaryPath, FileError& error) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path target(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely about chained string additions.
    // The target's name is cut short so that any name the system takes leaves room for the
    // rest: the process and the counter keep the temporary name unique.
    std::string name = ".";
    name.append(target.filename().string().substr(0, TemporaryNameStem)).append(".");
    name.append(std::to_string(::getpid()));
    name.append(".").append(std::to_string(counter++)).append(".tmp");
    temporaryPath = (target.parent_path() / name).string();
    const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      error = fileFailure(FileProblem::CannotOpen, errno);
      return -1;
    }
  }
  error = fileFailure(FileProblem::CannotOpen, EEXIST);
  return -1;
}

// Puts the finished temporary file at its name: over whatever is there (Replace), or only if
// the name is still free (CreateNew: link fails rather than replace). File systems without hard
// links (FAT, exFAT, some network shares) refuse the link; a rename that never replaces does the
// same there, so that a long run's file is not lost at its very end.
FileError moveIntoPlace(const std::string& temporaryPath, const std::string& path, WriteMode mode) {
  if (mode == WriteMode::Replace) {
    if (::rename(temporaryPath.c_str(), path.c_str()) != 0)
      return fileFailure(FileProblem::WriteFailed, errno);
    return {};
  }
  if (::link(temporaryPath.c_str(), path.c_str()) == 0) {
    ::unlink(temporaryPath.c_str());
    return {};
  }
  if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
    if (::renameat2(AT_FDCWD, temporaryPath.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
      return {};
  }
  return errno == EEXIST ? fileFailure(FileProblem::AlreadyExists)
                         : fileFailure(FileProblem::WriteFailed, errno);
}

FileError writeNew(const std::string& path, std::string_view bytes) {
  // A signal while the file is being written removes it with its partial content.
  SignalCleanup cleanup;
  cleanup.open();
  // O_EXCL with O_CREAT also refuses a symbolic link at the name, dangling or not.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0)
    return errno == EEXIST ? fileFailure(FileProblem::AlreadyExists)
                           : fileFailure(FileProblem::CannotOpen, errno);
  cleanup.armFile(path);
  FileError error = writeAll(fd, bytes);
  const FileError closed = closeChecked(fd);
  if (!error) error = closed;
  if (error) ::unlink(path.c_str());
  return error;
}

}  // namespace

FileError checkOutputTarget(const std::string& path, WriteMode mode) {
  if (path.empty()) return fileFailure(FileProblem::EmptyPath);
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    // A name the system cannot take (too long, under a file) would fail only at the final
    // rename, after the whole run: it is refused now. A free name is the ordinary case.
    return errno == ENOENT ? FileError{} : fileFailure(FileProblem::CannotOpen, errno);
  }
  // Anything at the name, a dangling symbolic link included, makes it taken.
  if (mode == WriteMode::CreateNew) return fileFailure(FileProblem::AlreadyExists);
  // Replacing renames a new file over the name: right for an earlier output or a link (which is
  // replaced itself), but a folder, a FIFO or a device is refused, never swapped for a file.
  if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
    FileError e = fileFailure(FileProblem::NotRegular);
    e.what = fileKind(info.st_mode);
    return e;
  }
  return {};
}

FileError appendToFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fileFailure(FileProblem::CannotOpen, errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    FileError e = fileFailure(FileProblem::NotRegular);
    e.what = fileKind(info.st_mode);
    ::close(fd);
    return e;
  }
  FileError error = writeAll(fd, bytes);
  const FileError closed = closeChecked(fd);
  return error ? error : closed;
}

FileError writeOutputFile(const std::string& path, std::string_view bytes, WriteMode mode) {
  if (FileError e = checkOutputTarget(path, mode)) return e;
  if (mode == WriteMode::CreateNew) return writeNew(path, bytes);
  OutputFile file;
  if (FileError e = file.open(path, mode)) return e;
  if (FileError e = file.append(bytes)) return e;
  return file.commit();
}

OutputFile::~OutputFile() { discard(); }

FileError OutputFile::open(const std::string& path, WriteMode mode) {
  discard();
  if (FileError e = checkOutputTarget(path, mode)) return e;
  FileError error;
  cleanup_.open();
  fd_ = createTemporaryBeside(path, temporaryPath_, error);
  if (fd_ < 0) {
    cleanup_.drop();
    return error;
  }
  cleanup_.armFile(temporaryPath_);
  path_ = path;
  mode_ = mode;
  return {};
}

FileError OutputFile::append(std::string_view bytes) {
  if (fd_ < 0) return fileFailure(FileProblem::WriteFailed, EBADF);
  return writeAll(fd_, bytes);
}

FileError OutputFile::commit() {
  if (fd_ < 0) return fileFailure(FileProblem::WriteFailed, EBADF);
  FileError error = closeChecked(fd_);
  fd_ = -1;
  if (!error) error = moveIntoPlace(temporaryPath_, path_, mode_);
  if (error) ::unlink(temporaryPath_.c_str());
  cleanup_.drop();
  temporaryPath_.clear();
  return error;
}

void OutputFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
  cleanup_.drop();
  temporaryPath_.clear();
}
