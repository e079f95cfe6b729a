#include "ai/external/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "sys/printable_text.h"

namespace {

using Clock = ChildProcess::Clock;

// How often a wait for output looks whether the child has ended: a program it started may
// hold the output open after it is gone.
constexpr int EndCheckMs = 20;
// Reads of at most MaxLineBytes that one drain of standard error makes.
constexpr int DrainRounds = 4;

int millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

std::string describeEnd(int status) {
  if (WIFEXITED(status)) return "exited with code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    return "was killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  }
  return "ended";
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

bool makePipe(int fds[2]) { return pipe2(fds, O_CLOEXEC) == 0; }

// The child's SIGPIPE stays away from the simulator: it is blocked while writing, and one
// raised by the write is taken off the thread's pending set before it is unblocked.
class SigpipeGuard {
 public:
  SigpipeGuard() {
    sigemptyset(&pipeOnly_);
    sigaddset(&pipeOnly_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeOnly_, &previous_);
  }
  ~SigpipeGuard() {
    if (raised_ && !wasPending_) {
      const timespec now{0, 0};
      sigtimedwait(&pipeOnly_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  void raised() { raised_ = true; }

 private:
  sigset_t pipeOnly_{};
  sigset_t previous_{};
  bool wasPending_ = false;
  bool raised_ = false;
};

}  // namespace

ChildProcess::~ChildProcess() { kill(); }

bool ChildProcess::start(const std::vector<std::string>& command, std::string& error) {
  kill();
  if (command.empty() || command.front().empty()) {
    error = "no program to start";
    return false;
  }
  int in[2], out[2], err[2];
  if (!makePipe(in)) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    return false;
  }
  if (!makePipe(out)) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    ::close(in[0]), ::close(in[1]);
    return false;
  }
  if (!makePipe(err)) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
    return false;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // A group of its own, so that stopping it stops whatever it started too.
  pid_t pid = -1;
  const int status = group_.spawnGroup(pid, &actions, argv.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]), ::close(out[1]), ::close(err[1]);
  if (status != 0) {
    ::close(in[1]), ::close(out[0]), ::close(err[0]);
    error = "cannot start '" + command.front() + "': " + std::strerror(status);
    return false;
  }

  pid_ = pid;
  toChild_ = in[1];
  fromChild_ = out[0];
  errorsFromChild_ = err[0];
  for (int fd : {toChild_, fromChild_, errorsFromChild_}) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  out_.clear();
  err_.clear();
  cuttingErrorLine_ = false;
  return true;
}

bool ChildProcess::writeAll(const std::string& text, Clock::time_point deadline, std::string& error) {
  if (toChild_ < 0) {
    error = "its input is closed";
    return false;
  }
  SigpipeGuard guard;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(toChild_, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EPIPE) {
      guard.raised();
      error = InputClosed;
      return false;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      error = std::string("cannot write to it: ") + std::strerror(errno);
      return false;
    }
    pollfd p{toChild_, POLLOUT, 0};
    const int ready = poll(&p, 1, millisecondsUntil(deadline));
    if (ready == 0) {
      error = "did not read its input in time";
      return false;
    }
  }
  return true;
}

bool ChildProcess::readInto(int& fd, std::string& buffer) {
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0) {
      buffer.append(chunk, static_cast<std::size_t>(n));
      if (buffer.size() > MaxLineBytes) return true;  // the caller decides what is too long
      // A pipe gives less than asked only when it held no more: asking again would only be
      // told so, one system call per read for nothing.
      if (static_cast<std::size_t>(n) < sizeof chunk) return false;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    closeFd(fd);  // end of file, or an error that ends the stream all the same
    return false;
  }
}

void ChildProcess::drainErrors(const ErrorLineSink& errorLines) {
  // What a full pipe holds, and more, but not for ever from a program that writes as fast.
  for (int round = 0; round < DrainRounds; ++round)
    if (!drainErrorsOnce(errorLines)) return;
}

bool ChildProcess::drainErrorsOnce(const ErrorLineSink& errorLines) {
  const bool more = errorsFromChild_ >= 0 && readInto(errorsFromChild_, err_);
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = err_.find('\n', start);
    const std::size_t lineEnd = end == std::string::npos ? err_.size() : end;
    if (cuttingErrorLine_) {
      cutErrorBytes_ += lineEnd - start + (end == std::string::npos ? 0 : 1);
      if (end == std::string::npos) {
        start = err_.size();
        break;
      }
      cuttingErrorLine_ = false;
    } else if (lineEnd - start > MaxLineBytes) {
      // The start of a line too long to show goes on now; the rest is dropped as it comes.
      std::size_t cut = start + MaxLineBytes;
      while (cut > start && isUtf8ContinuationByte(err_[cut])) --cut;
      errorLines(err_.substr(start, cut - start));
      cutErrorBytes_ += lineEnd - cut + (end == std::string::npos ? 0 : 1);
      cuttingErrorLine_ = end == std::string::npos;
      if (end == std::string::npos) {
        start = err_.size();
        break;
      }
    } else if (end != std::string::npos) {
      std::string line = err_.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      errorLines(line);
    } else {
      // The last line before the stream closed is passed on as it is.
      if (errorsFromChild_ < 0 && lineEnd > start) errorLines(err_.substr(start));
      if (errorsFromChild_ < 0) start = err_.size();
      break;
    }
    start = end + 1;
  }
  err_.erase(0, start);
  return more;
}

bool ChildProcess::outputWaiting(std::string& firstLine, const ErrorLineSink& errorLines) {
  pollfd fds[2] = {{fromChild_, POLLIN, 0}, {errorsFromChild_, POLLIN, 0}};  // a closed one is -1: skipped
  if (poll(fds, 2, 0) > 0) {
    if (fds[1].revents != 0) drainErrors(errorLines);
    if (fds[0].revents != 0) readInto(fromChild_, out_);
  }
  firstLine = out_.substr(0, out_.find('\n'));
  if (!firstLine.empty() && firstLine.back() == '\r') firstLine.pop_back();
  return !out_.empty();
}

ChildProcess::ReadStatus ChildProcess::readLine(std::string& line, Clock::time_point deadline,
                                                const ErrorLineSink& errorLines) {
  for (;;) {
    const std::size_t end = out_.find('\n');
    if (end != std::string::npos) {
      if (end > MaxLineBytes) return ReadStatus::TooLong;
      line = out_.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out_.erase(0, end + 1);
      return ReadStatus::Line;
    }
    if (out_.size() > MaxLineBytes) return ReadStatus::TooLong;
    if (fromChild_ < 0) {
      drainErrors(errorLines);
      return ReadStatus::Closed;
    }
    const int wait = millisecondsUntil(deadline);
    if (wait == 0) return ReadStatus::TimedOut;
    pollfd fds[2] = {{fromChild_, POLLIN, 0}, {errorsFromChild_, POLLIN, 0}};
    const int ready = poll(fds, 2, std::min(wait, EndCheckMs));
    if (ready < 0 && errno != EINTR) return ReadStatus::Closed;
    if (ready == 0 && hasEnded()) {
      // Whatever it wrote before it ended is in the pipe by now; nothing more will come.
      readInto(fromChild_, out_);
      closeFd(fromChild_);
      continue;
    }
    if (ready <= 0) continue;
    if (fds[1].revents != 0) drainErrors(errorLines);
    if (fds[0].revents != 0) readInto(fromChild_, out_);
  }
}

bool ChildProcess::hasEnded() {
  if (!ended_ && pid_ > 0) {
    siginfo_t info{};
    ended_ = waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
             info.si_pid == pid_;
  }
  return ended_;
}

void ChildProcess::closeFds() {
  closeFd(toChild_);
  closeFd(fromChild_);
  closeFd(errorsFromChild_);
}

std::string ChildProcess::kill(std::chrono::milliseconds waitForEnd) {
  if (pid_ <= 0) return "";
  closeFds();
  const auto deadline = Clock::now() + waitForEnd;
  bool endedByItself = false;
  while (!(endedByItself = hasEnded()) && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The group goes first, with anything the child left running in it: until the child is
  // reaped, its pid (the group's id) cannot be given to another process.
  ::kill(-pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  group_.drop();
  pid_ = -1;
  ended_ = false;
  return endedByItself ? describeEnd(status) : "";
}

void ChildProcess::close(std::chrono::milliseconds grace) {
  if (pid_ <= 0) return;
  closeFd(toChild_);
  kill(grace);
}
