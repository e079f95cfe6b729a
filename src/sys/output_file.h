#pragma once
// One way to write an output file: either a new file created exclusively, or a complete
// replacement renamed into place. A symbolic link at the name is never followed, no partial
// file is left behind on any failure, and every failure carries its reason.
#include <string>
#include <string_view>

#include "sys/file_error.h"
#include "sys/signal_cleanup.h"

enum class WriteMode {
  CreateNew,  // fails with AlreadyExists when anything, a dangling link included, has the name
  Replace,    // writes a temporary file beside the target, then renames it over the target;
              // only a file or a link is replaced: anything else there fails with NotRegular
};

// What writing to `path` in `mode` would find wrong with the name before writing anything: a
// taken name (CreateNew), something other than a file or a link there (Replace), a name the
// system cannot take (too long, under a file), an empty path.
FileError checkOutputTarget(const std::string& path, WriteMode mode);

// Writes all of `bytes` to `path`.
FileError writeOutputFile(const std::string& path, std::string_view bytes, WriteMode mode);

// Adds `bytes` at the end of the regular file `path` (a trace that grows by a row each step of
// a run, so that a stopped run leaves every finished step). A symbolic link is not followed;
// a row cut short by a full disk comes back as the error.
FileError appendToFile(const std::string& path, std::string_view bytes);

// A file written in pieces over a long run (a CSV filled game by game). The rows go to a
// temporary file beside the target; only commit() puts them at the target name, so a run
// that stops early neither leaves a partial file nor empties an existing one. A signal that
// stops the process removes the temporary file too (signal_cleanup.h).
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();  // removes the temporary file unless committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Checks the target (a taken name is refused at once in CreateNew mode) and creates the
  // temporary file.
  FileError open(const std::string& path, WriteMode mode);
  FileError append(std::string_view bytes);
  // Flushes, closes and moves the file to its name; afterwards the object is closed.
  FileError commit();
  // Drops the temporary file without touching the target.
  void discard();

  bool isOpen() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
  std::string temporaryPath_;
  SignalCleanup cleanup_;
  WriteMode mode_ = WriteMode::CreateNew;
};
