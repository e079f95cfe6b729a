/*
 * Runs an external program just long enough to learn how it introduces itself. The child is
 * started, sent the hello request and handed to readHandshake; once the name is accepted it is
 * told to quit and closed. A fault after the start leaves through one lambda, which collects
 * standard error, stops the child and words the reason. The error sink and that lambda both write
 * into the one result being built.
 */
#include "ai/external/external_greeting.h"

#include "ai/external/child_process.h"
#include "ai/external/external_handshake.h"
#include "ai/external/external_protocol.h"
#include "sys/printable_text.h"

namespace {
using Clock = ChildProcess::Clock;
using std::chrono::milliseconds;

constexpr std::size_t KeptErrorLines = 10;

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
      // The reasons that come with mayHaveEnded begin with a space, so they join on here: with
      // `how` empty, "closed its output" and " before saying hello" make one phrase.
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
  // One deadline covers sending the hello and reading the whole greeting, so a slow write leaves
  // less time for the answer.
  const auto deadline = Clock::now() + milliseconds(entry.timeoutMs);
  if (!child.writeAll(helloRequest(), deadline, error)) {
    if (error == ChildProcess::InputClosed) return fail(" before saying hello", true, "closed its input");
    return fail(error);
  }
  Handshake handshake;
  if (const auto fault = readHandshake(
          child, deadline, entry.timeoutMs, keepErrors, [](std::string_view) {}, handshake))
    return fail(fault->what, fault->mayHaveEnded);
  greeting.name = trimmed(handshake.name);
  // readHandshake takes the name as it stands, so an empty one, or one of blanks only, is refused
  // here.
  if (greeting.name.empty())
    return fail("said " +
                quotedPrintable("hello " + std::to_string(handshake.version) + " " + handshake.name, 80) +
                ", a greeting without a name");
  greeting.options = std::move(handshake.options);
  greeting.ignoredDeclarations = std::move(handshake.problems);
  greeting.ok = true;
  // The result of this write is not looked at: the greeting is already good, and a program that
  // has gone by now does not spoil it.
  child.writeAll(quitRequest(), Clock::now() + milliseconds(100), error);
  child.close(milliseconds(300));  // it is done; a program slow to end is killed
  return greeting;
}
