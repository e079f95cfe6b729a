#include "ai/external/external_ai.h"

#include "ai/external/external_protocol.h"
#include "sys/console.h"
#include "sys/printable_text.h"

namespace {
using Clock = ChildProcess::Clock;
using std::chrono::milliseconds;

constexpr milliseconds QuitGrace{1000};
// Time for a program whose output closed to finish ending, so that its exit code can be told.
constexpr milliseconds EndGrace{500};
constexpr std::size_t QuotedReplyBytes = 80;

std::string quoted(const std::string& line) { return quotedPrintable(line, QuotedReplyBytes); }

std::string whyClosed(ChildProcess& child) {
  const std::string how = child.kill(EndGrace);
  return how.empty() ? "closed its output" : how;
}
}  // namespace

ExternalAi::ExternalAi(ExternalAiSpec entry) : entry_(std::move(entry)) {}

ExternalAi::~ExternalAi() {
  if (!child_.running()) return;
  std::string ignored;
  child_.writeAll(quitRequest(), Clock::now() + milliseconds(100), ignored);
  child_.close(QuitGrace);
}

void ExternalAi::printErrorLine(const std::string& line) const {
  consolePrintf("> %s stderr: %s\n", entry_.name.c_str(), line.c_str());
}

Move ExternalAi::fail(const std::string& what, bool mayHaveEnded) {
  ++faults_;
  std::string reason = what;
  if (mayHaveEnded) {
    reason = whyClosed(child_) + what;
  } else {
    child_.drainErrors([this](const std::string& line) { printErrorLine(line); });
    child_.kill();
  }
  consolePrintf("> %s: %s; no move (the program is stopped and starts afresh next time)\n",
                entry_.name.c_str(), reason.c_str());
  return NoMove;
}

Move ExternalAi::failWriting(const std::string& error, const std::string& when) {
  // A program that ended before reading is told by how it ended, as when its output closes.
  if (error == ChildProcess::InputClosed) return fail(when, true);
  return fail(error);
}

bool ExternalAi::start() {
  std::string error;
  if (!child_.start(entry_.command, error)) {
    ++faults_;
    consolePrintf("> %s: %s; no move\n", entry_.name.c_str(), error.c_str());
    return false;
  }
  requests_ = 0;
  const auto deadline = Clock::now() + milliseconds(entry_.timeoutMs);
  if (!child_.writeAll(helloRequest(), deadline, error)) {
    failWriting(error, " before saying hello");
    return false;
  }
  const auto errors = [this](const std::string& line) { printErrorLine(line); };
  for (int lines = 0; lines <= MaxLogLines; ++lines) {
    std::string line;
    switch (child_.readLine(line, deadline, errors)) {
      case ChildProcess::ReadStatus::Closed: fail(" before saying hello", true); return false;
      case ChildProcess::ReadStatus::TimedOut:
        fail("did not say hello within " + std::to_string(entry_.timeoutMs) + " ms");
        return false;
      case ChildProcess::ReadStatus::TooLong:
        fail("wrote a line longer than " + std::to_string(ChildProcess::MaxLineBytes) + " bytes");
        return false;
      case ChildProcess::ReadStatus::Line: break;
    }
    const ReplyLine reply = parseReplyLine(line);
    if (reply.kind == ReplyLine::Blank) continue;
    if (reply.kind == ReplyLine::Log) {
      consolePrintf("%s\n", reply.text.c_str());
      continue;
    }
    if (reply.kind != ReplyLine::Hello) {
      fail("said " + quoted(line) + " instead of 'hello " + std::to_string(ExternalProtocolVersion) +
           " NAME'");
      return false;
    }
    if (reply.version != ExternalProtocolVersion) {
      fail("speaks protocol " + std::to_string(reply.version) + "; this simulator speaks protocol " +
           std::to_string(ExternalProtocolVersion));
      return false;
    }
    consolePrintf("> %s: started %s (protocol %d)\n", entry_.name.c_str(), quoted(reply.text).c_str(),
                  reply.version);
    return true;
  }
  fail("wrote more than " + std::to_string(MaxLogLines) + " lines before saying hello");
  return false;
}

Move ExternalAi::decide(const Board& board, const NextSequence& next) {
  const auto errors = [this](const std::string& line) { printErrorLine(line); };
  if (child_.running()) child_.drainErrors(errors);
  if (!child_.running() && !start()) return NoMove;

  const auto deadline = Clock::now() + milliseconds(entry_.timeoutMs);
  std::string error;
  if (!child_.writeAll(positionRequest(++requests_, board, next), deadline, error))
    return failWriting(error, " before reading its request");
  for (int lines = 0; lines <= MaxLogLines; ++lines) {
    std::string line;
    switch (child_.readLine(line, deadline, errors)) {
      case ChildProcess::ReadStatus::Closed: return fail(" before answering", true);
      case ChildProcess::ReadStatus::TimedOut:
        return fail("did not answer within " + std::to_string(entry_.timeoutMs) + " ms");
      case ChildProcess::ReadStatus::TooLong:
        return fail("wrote a line longer than " + std::to_string(ChildProcess::MaxLineBytes) + " bytes");
      case ChildProcess::ReadStatus::Line: break;
    }
    const ReplyLine reply = parseReplyLine(line);
    switch (reply.kind) {
      case ReplyLine::Blank: continue;
      case ReplyLine::Log: consolePrintf("%s\n", reply.text.c_str()); continue;
      case ReplyLine::Answer: child_.drainErrors(errors); return reply.move;
      case ReplyLine::Hello:
      case ReplyLine::Unknown:
        return fail("answered " + quoted(line) +
                    ", which is not a reply ('log TEXT', 'move X R' or 'move none')");
    }
  }
  return fail("wrote more than " + std::to_string(MaxLogLines) + " lines for one decision");
}
