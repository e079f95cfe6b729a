#pragma once
// A program running beside the simulator, spoken to through its standard input and output
// lines, with its standard error read alongside. Every wait has a deadline, a child that dies
// never raises SIGPIPE in the simulator, and every child is reaped.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sys/signal_cleanup.h"

class ChildProcess {
 public:
  using Clock = std::chrono::steady_clock;
  // Called with each line the child writes on its standard error, at most MaxLineBytes of it:
  // the rest of a longer line is read and dropped, and counted in cutErrorBytes().
  using ErrorLineSink = std::function<void(const std::string&)>;

  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts `command` (program and arguments, no shell). False with the reason in `error`.
  bool start(const std::vector<std::string>& command, std::string& error);
  bool running() const { return pid_ > 0; }

  // Writes all of `text` before the deadline. False with the reason in `error`, which is
  // InputClosed when the child no longer reads (it has ended, as a rule).
  static constexpr const char* InputClosed = "closed its input";
  bool writeAll(const std::string& text, Clock::time_point deadline, std::string& error);

  enum class ReadStatus { Line, Closed, TimedOut, TooLong };
  // The next line of standard output without its "\n" or "\r\n". Standard error lines that
  // arrive meanwhile go to `errorLines`. Closed also when the child has ended while a program it
  // started keeps its output open: what it wrote before it ended is still read.
  ReadStatus readLine(std::string& line, Clock::time_point deadline, const ErrorLineSink& errorLines);

  // Passes on the standard error lines already written, without waiting.
  void drainErrors(const ErrorLineSink& errorLines);
  // Bytes of standard error lines cut at MaxLineBytes since the last call; then 0.
  std::size_t takeCutErrorBytes() { return std::exchange(cutErrorBytes_, 0); }

  // Whether the child has written on its standard output already, without waiting (before a
  // request nothing may be there); `firstLine` is the start of what waits. Standard error
  // lines already written are passed on as drainErrors does. One poll looks at both.
  bool outputWaiting(std::string& firstLine, const ErrorLineSink& errorLines);

  // Gives the child `waitForEnd` to end by itself, then kills it, and reaps it. Returns how
  // it ended by itself ("exited with code N", "was killed by signal N (...)"), or "" when it
  // had to be killed.
  std::string kill(std::chrono::milliseconds waitForEnd = std::chrono::milliseconds(0));
  // Closes its standard input, gives it `grace` to end by itself, then kills it.
  void close(std::chrono::milliseconds grace);

  static constexpr std::size_t MaxLineBytes = 65536;

 private:
  // Reads what waits on `fd` into `buffer`, closing `fd` at its end; stops once `buffer` holds
  // more than MaxLineBytes, and then returns true (more may wait).
  bool readInto(int& fd, std::string& buffer);
  // One read of standard error passed on as lines; true when more may wait.
  bool drainErrorsOnce(const ErrorLineSink& errorLines);
  void closeFds();
  // Whether the child has ended; it stays unreaped (a zombie) until kill().
  bool hasEnded();

  pid_t pid_ = -1;
  bool ended_ = false;
  SignalCleanup group_;  // a signal that stops the simulator stops the child's group too
  int toChild_ = -1;
  int fromChild_ = -1;
  int errorsFromChild_ = -1;
  std::string out_;
  std::string err_;
  bool cuttingErrorLine_ = false;  // dropping the rest of a standard error line too long to show
  std::size_t cutErrorBytes_ = 0;
};
