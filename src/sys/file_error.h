#pragma once
// Why reading or writing a file failed, kept as a kind and the system's error number so that
// the window can say it in Japanese and the command-line tool in English. Includes nothing
// else of the project: every layer may use the files folder.
#include <cstddef>
#include <string>

enum class FileProblem {
  None,
  EmptyPath,      // no name was given
  CannotOpen,     // the open failed: see `systemError`
  NotRegular,     // a directory, FIFO, device or socket: see `what`
  TooLarge,       // longer than the reader's limit: see `limit`
  ReadFailed,     // see `systemError`
  AlreadyExists,  // exclusive create found the name taken (a symbolic link counts as taken)
  WriteFailed,    // see `systemError`; nothing of the file is left behind
};

struct FileError {
  FileProblem problem = FileProblem::None;
  int systemError = 0;    // errno, where the system gave one
  std::string what;       // the kind of thing found at a name that is not a regular file
  std::size_t limit = 0;  // the size limit that a too-large file broke

  explicit operator bool() const { return problem != FileProblem::None; }
};

// A failure of the given kind, with the system's error number where there is one.
inline FileError fileFailure(FileProblem problem, int systemError = 0) {
  FileError e;
  e.problem = problem;
  e.systemError = systemError;
  return e;
}

// The reason in English, for standard error: "is a FIFO", "No space left on device", ...
std::string describeInEnglish(const FileError& error);

// The same reason in the window's Japanese.
std::string describeInJapanese(const FileError& error);
