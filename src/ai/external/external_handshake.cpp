/*
 * Reads a program's greeting line by line as a small state machine whose state is the version in
 * the result: 0 until a hello is accepted, then the version agreed. Lines are classified by
 * parseReplyLine and option lines judged by parseOptionDeclaration. Version 1 is done at its
 * hello, while version 2 goes on collecting declarations until "ready".
 */
#include "ai/external/external_handshake.h"

#include "ai/external/external_protocol.h"
#include "sys/printable_text.h"

namespace {
std::string quoted(const std::string& line) { return quotedPrintable(line, 80); }
}  // namespace

std::optional<HandshakeFault> readHandshake(ChildProcess& child, ChildProcess::Clock::time_point deadline,
                                            int timeoutMs, const ChildProcess::ErrorLineSink& errors,
                                            const std::function<void(std::string_view)>& logLine,
                                            Handshake& out) {
  // The reset matters beyond tidiness: version 0 is what marks the hello as still to come.
  out = Handshake{};
  // What the program has yet to say: its hello, then (version 2) its "ready".
  const auto awaited = [&out] { return out.version == 0 ? std::string("hello") : std::string("ready"); };
  // Blank and log lines count too. With `<=` the loop reads up to 10001 lines, so 10000 others may
  // come before the one that ends the greeting.
  for (int lines = 0; lines <= MaxGreetingLines; ++lines) {
    std::string line;
    switch (child.readLine(line, deadline, errors)) {
      case ChildProcess::ReadStatus::Closed: return HandshakeFault{" before saying " + awaited(), true};
      case ChildProcess::ReadStatus::TimedOut:
        return HandshakeFault{"did not say " + awaited() + " within " + std::to_string(timeoutMs) + " ms"};
      case ChildProcess::ReadStatus::TooLong:
        return HandshakeFault{"wrote a line longer than " + std::to_string(ChildProcess::MaxLineBytes) +
                              " bytes"};
      case ChildProcess::ReadStatus::Line: break;
    }
    const ReplyLine reply = parseReplyLine(line);
    if (reply.kind == ReplyLine::Blank) continue;
    if (reply.kind == ReplyLine::Log) {
      logLine(reply.text);
      continue;
    }
    if (out.version == 0) {
      // A hello whose version is not a number arrives as Unknown and is refused here as well.
      if (reply.kind != ReplyLine::Hello)
        return HandshakeFault{"said " + quoted(line) + " instead of 'hello " +
                              std::to_string(ExternalProtocolVersion) + " NAME'"};
      if (reply.version < ExternalProtocolVersion || reply.version > LatestProtocolVersion)
        return HandshakeFault{"speaks protocol " + std::to_string(reply.version) +
                              "; this simulator speaks protocol " + std::to_string(ExternalProtocolVersion) +
                              " or " + std::to_string(LatestProtocolVersion)};
      out.version = reply.version;
      out.name = reply.text;
      // Version 1 has no "ready"; reading on would only wait for the deadline.
      if (out.version == 1) return std::nullopt;
      continue;
    }
    if (reply.kind == ReplyLine::Ready) return std::nullopt;
    // A second hello or a move ends the greeting with a fault, unlike a bad declaration, which is
    // only noted.
    if (reply.kind != ReplyLine::Option)
      return HandshakeFault{"said " + quoted(line) +
                            " in its greeting, which is not 'option ...', 'log TEXT' or 'ready'"};
    OptionDeclaration option;
    // An ignored declaration does not enter out.options, so it neither takes its name nor counts
    // towards the limit, and a later line may declare the same name correctly.
    if (const std::string why = parseOptionDeclaration(reply.text, out.options, option); !why.empty())
      out.problems.push_back("declaration " + quoted(line) + " ignored: " + why);
    else
      out.options.push_back(std::move(option));
  }
  return HandshakeFault{"wrote more than " + std::to_string(MaxGreetingLines) + " lines before saying " +
                        awaited()};
}
