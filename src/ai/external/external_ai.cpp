/*
 * Plays one decision by talking to a child process: the program is started if it is not running,
 * sent its changed settings and the position, then read line by line until a move arrives.
 * Failures once it runs go through fail, which stops the child, so the next decision starts from a
 * new process and greeting. console_ is set only while decide runs, and the printing helpers, the
 * standard error sink among them, use it unchecked, so they may be called only within a decision.
 */
#include "ai/external/external_ai.h"

#include <algorithm>

#include "ai/external/external_handshake.h"
#include "ai/external/external_protocol.h"
#include "sys/console.h"
#include "sys/printable_text.h"

namespace {
using Clock = ChildProcess::Clock;
using std::chrono::milliseconds;

constexpr milliseconds QuitGrace{1000};
// Time for a program whose output or input closed to finish ending, so that its exit code can
// be told.
constexpr milliseconds EndGrace{500};
constexpr std::size_t QuotedReplyBytes = 80;

std::string quoted(const std::string& line) { return quotedPrintable(line, QuotedReplyBytes); }

// A log line as the console shows it: the program's own text, which never starts with the
// '>' of the simulator's lines.
std::string logLineText(std::string_view text) {
  // Escaping comes first and the guard looks at its result: "> hi" is shown as "\> hi".
  std::string shown = printableText(text);
  if (!shown.empty() && shown.front() == '>') shown.insert(0, 1, '\\');
  return shown;
}

}  // namespace

// shownName_ reads entry_ and not the parameter, which has been moved from by then, so entry_ must
// stay declared first. The sink captures this, which would dangle if the object could be copied or
// moved.
ExternalAi::ExternalAi(ExternalAiSpec entry)
    : entry_(std::move(entry)),
      shownName_(printableText(entry_.name)),
      errorLines_([this](const std::string& line) { printErrorLine(line); }) {}

ExternalAi::~ExternalAi() {
  if (!child_.running()) return;
  std::string ignored;
  // console_ is null here, so a write error is dropped, not printed. The short deadline keeps a
  // program that does not read its input from holding up destruction.
  child_.writeAll(quitRequest(), Clock::now() + milliseconds(100), ignored);
  child_.close(QuitGrace);
}

void ExternalAi::printErrorLine(const std::string& line) {
  if (errorLinesShown_ < MaxLogLines) {
    ++errorLinesShown_;
    console_->print("> %s stderr: %s\n", shownName_.c_str(), printableText(line).c_str());
    return;
  }
  ++errorLinesDropped_;
  // The extra byte stands for the line's end: three dropped lines of 9 bytes count as 30.
  errorBytesDropped_ += line.size() + 1;
}

void ExternalAi::reportDroppedErrors() {
  const std::size_t bytes = errorBytesDropped_ + child_.takeCutErrorBytes();
  if (bytes > 0) {
    console_->print(
        "> %s stderr: %zu bytes dropped in this decision (%lld lines past the first %d, and what lines "
        "longer than %zu bytes had past that)\n",
        shownName_.c_str(), bytes, errorLinesDropped_, MaxLogLines, ChildProcess::MaxLineBytes);
  }
  // Reset even when nothing was dropped, since errorLinesShown_ would otherwise eat into the next
  // decision's allowance.
  errorLinesShown_ = 0;
  errorLinesDropped_ = 0;
  errorBytesDropped_ = 0;
}

Move ExternalAi::fail(const std::string& what, bool mayHaveEnded, const char* ifRunningOn) {
  // Drained first so that the program's own error text appears above the fault it may explain.
  child_.drainErrors(errorLines_);
  std::string reason = what;
  if (mayHaveEnded) {
    const std::string how = child_.kill(EndGrace);
    // The parts are joined without a separator, so `what` must begin with a space here: "closed
    // its output" + " before answering".
    reason = (how.empty() ? ifRunningOn : how) + what;
  } else {
    child_.kill();
  }
  noteFault(reason);
  console_->print("> %s: %s; no move (the program is stopped and starts afresh next time)\n",
                  shownName_.c_str(), printableText(reason).c_str());
  return NoMove;
}

Move ExternalAi::failWriting(const std::string& error, const std::string& when) {
  // A program that ended before reading is told by how it ended, as when its output closes.
  if (error == ChildProcess::InputClosed) return fail(when, true, "closed its input and went on running");
  return fail(error);
}

bool ExternalAi::start() {
  std::string error;
  // No child runs after a failed start, so this notes the fault itself and does not go through
  // fail.
  if (!child_.start(entry_.command, error)) {
    noteFault(error);
    console_->print("> %s: %s; no move\n", shownName_.c_str(), printableText(error).c_str());
    return false;
  }
  requests_ = 0;
  // One deadline covers sending the hello and reading the whole greeting. The request that follows
  // gets a new one, so with a timeout of 5000 ms a first decision can take about 10000 ms.
  const auto deadline = Clock::now() + milliseconds(entry_.timeoutMs);
  if (!child_.writeAll(helloRequest(), deadline, error)) {
    failWriting(error, " before saying hello");
    return false;
  }
  Handshake greeting;
  if (const auto fault = readHandshake(
          child_, deadline, entry_.timeoutMs, errorLines_,
          [this](std::string_view text) { printLogLine(text); }, greeting)) {
    fail(fault->what, fault->mayHaveEnded);
    return false;
  }
  console_->print("> %s: started %s (protocol %d)\n", shownName_.c_str(), quoted(greeting.name).c_str(),
                  greeting.version);
  options_ = std::move(greeting.options);
  // Kept parallel to options_, index by index. A fresh program holds its defaults, so those count
  // as received.
  receivedValues_.clear();
  for (const OptionDeclaration& option : options_)
    receivedValues_.push_back(optionValueText(option, option.defaultValue));
  if (!optionProblemsTold_) reportOptionProblems(greeting.problems);
  return true;
}

void ExternalAi::reportOptionProblems(const std::vector<std::string>& ignoredDeclarations) {
  optionProblemsTold_ = true;
  for (const std::string& problem : ignoredDeclarations)
    console_->print("> %s: %s\n", shownName_.c_str(), problem.c_str());
  for (const OptionSetting& setting : entry_.settings) {
    const std::string shown = setting.name + "=" + numberText(setting.value);
    const auto option = std::find_if(options_.begin(), options_.end(),
                                     [&](const OptionDeclaration& o) { return o.name == setting.name; });
    if (option == options_.end()) {
      console_->print("> %s: setting %s ignored: the program declares no option '%s'\n", shownName_.c_str(),
                      printableText(shown).c_str(), printableText(setting.name).c_str());
    } else if (setting.value < option->min || setting.value > option->max) {
      console_->print("> %s: setting %s is outside %s..%s and is sent as %s\n", shownName_.c_str(),
                      printableText(shown).c_str(), numberText(option->min).c_str(),
                      numberText(option->max).c_str(), optionValueText(*option, setting.value).c_str());
    }
  }
}

std::string ExternalAi::settingRequests() {
  std::string lines;
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const OptionDeclaration& option = options_[i];
    const auto setting = std::find_if(entry_.settings.begin(), entry_.settings.end(),
                                      [&](const OptionSetting& s) { return s.name == option.name; });
    const double value = setting == entry_.settings.end() ? option.defaultValue : setting->value;
    const std::string text = optionValueText(option, value);
    // Compared as sent, after clamping and rounding, so a setting of 2.6 for an int option that
    // already holds 3 sends nothing. A setting that was removed falls back to the default, which
    // is sent if the program holds another value.
    if (text == receivedValues_[i]) continue;
    lines += setRequest(option.name, text);
    // Recorded before the write is known to succeed; a failed write stops the program, and start()
    // rebuilds the list.
    receivedValues_[i] = text;
  }
  return lines;
}

void ExternalAi::printLogLine(std::string_view text) { console_->print("%s\n", logLineText(text).c_str()); }

void ExternalAi::noteFault(const std::string& reason) {
  ++faults_;
  lastFault_ = reason;
}

Move ExternalAi::decide(const Board& board, const NextSequence& next, Console& console) {
  console_ = &console;
  lastFault_.clear();
  const Move move = decideShowingErrors(board, next);
  // Must run before console_ is cleared, and here it covers every way decideShowingErrors returns.
  reportDroppedErrors();
  console_ = nullptr;
  return move;
}

Move ExternalAi::decideShowingErrors(const Board& board, const NextSequence& next) {
  if (!child_.running() && !start()) return NoMove;
  // Anything already written would be taken for the answer to this request, and every answer
  // after it would be one request late.
  std::string early;
  if (child_.outputWaiting(early, errorLines_)) return fail("wrote " + quoted(early) + " before it was asked");

  const auto deadline = Clock::now() + milliseconds(entry_.timeoutMs);
  std::string error;
  // Settings go ahead of the position so that they apply to this request. The deadline spans the
  // write and all reading; log lines do not extend it.
  if (!child_.writeAll(settingRequests() + positionRequest(++requests_, board, next), deadline, error))
    return failWriting(error, " before reading its request");
  // Allows one line more than MaxLogLines: 10000 log or blank lines and then the answer.
  for (int lines = 0; lines <= MaxLogLines; ++lines) {
    std::string line;
    switch (child_.readLine(line, deadline, errorLines_)) {
      // Only a closed output gets the grace period to end by itself; the other faults here kill
      // the program at once.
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
      case ReplyLine::Log: printLogLine(reply.text); continue;
      // Error text that has already arrived is shown with this decision, not the next. The program
      // stays running.
      case ReplyLine::Answer: child_.drainErrors(errorLines_); return reply.move;
      case ReplyLine::Hello:
      case ReplyLine::Option:
      case ReplyLine::Ready:
      case ReplyLine::Unknown:
        return fail("answered " + quoted(line) +
                    ", which is not a reply ('log TEXT', 'move X R' or 'move none')");
    }
  }
  return fail("wrote more than " + std::to_string(MaxLogLines) + " lines for one decision");
}
