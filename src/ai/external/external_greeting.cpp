#include "ai/external/external_greeting.h"

#include "ai/external/child_process.h"
#include "ai/external/external_protocol.h"
#include "sys/printable_text.h"

namespace {
using Clock = ChildProcess::Clock;
using std::chrono::milliseconds;

constexpr std::size_t KeptErrorLines = 10;
constexpr int MostLinesBeforeHello = 10000;  // as ExternalAi::MaxLogLines

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}  // namespace

ExternalGreeting readExternalGreeting(const ExternalAiSpec& entry) {
  ExternalGreeting greeting;
  ChildProcess child;
  const ChildProcess::ErrorLineSink keepErrors = [&greeting](const std::string& line) {
    if (greeting.errorLines.size() < KeptErrorLines) greeting.errorLines.push_back(line);
  };
  // The fault, told by how the program ended when it may have (`ifRunningOn` when it had to
  // be killed), as ExternalAi tells it.
  const auto fail = [&](const std::string& what, bool mayHaveEnded = false,
                        const char* ifRunningOn = "closed its output") {
    child.drainErrors(keepErrors);
    std::string reason = what;
    if (mayHaveEnded) {
      const std::string how = child.kill(milliseconds(500));
      reason = (how.empty() ? ifRunningOn : how) + what;
    } else {
      child.kill();
    }
    greeting.fault = reason;
    return greeting;
  };

  std::string error;
  if (!child.start(entry.command, error)) {
    greeting.fault = error;
    return greeting;
  }
  greeting.started = true;
  const auto deadline = Clock::now() + milliseconds(entry.timeoutMs);
  if (!child.writeAll(helloRequest(), deadline, error)) {
    if (error == ChildProcess::InputClosed) return fail(" before saying hello", true, "closed its input");
    return fail(error);
  }
  for (int lines = 0; lines <= MostLinesBeforeHello; ++lines) {
    std::string line;
    switch (child.readLine(line, deadline, keepErrors)) {
      case ChildProcess::ReadStatus::Closed: return fail(" before saying hello", true);
      case ChildProcess::ReadStatus::TimedOut:
        return fail("did not say hello within " + std::to_string(entry.timeoutMs) + " ms");
      case ChildProcess::ReadStatus::TooLong:
        return fail("wrote a line longer than " + std::to_string(ChildProcess::MaxLineBytes) + " bytes");
      case ChildProcess::ReadStatus::Line: break;
    }
    const ReplyLine reply = parseReplyLine(line);
    if (reply.kind == ReplyLine::Blank || reply.kind == ReplyLine::Log) continue;
    if (reply.kind != ReplyLine::Hello)
      return fail("said " + quotedPrintable(line, 80) + " instead of 'hello " +
                  std::to_string(ExternalProtocolVersion) + " NAME'");
    if (reply.version != ExternalProtocolVersion)
      return fail("speaks protocol " + std::to_string(reply.version) + "; this simulator speaks protocol " +
                  std::to_string(ExternalProtocolVersion));
    greeting.name = trimmed(reply.text);
    if (greeting.name.empty()) return fail("said " + quotedPrintable(line, 80) + ", a greeting without a name");
    greeting.ok = true;
    child.writeAll(quitRequest(), Clock::now() + milliseconds(100), error);
    child.close(milliseconds(300));  // it is done; a program slow to end is killed
    return greeting;
  }
  return fail("wrote more than " + std::to_string(MostLinesBeforeHello) + " lines before saying hello");
}
