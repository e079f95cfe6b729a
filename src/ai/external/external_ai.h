#pragma once
// One external AI: its program, started on the first decision and kept running between
// decisions so that it can load tables once and keep state. Every fault (a program that
// cannot start, exits, answers something that is not a reply, answers too late or before it
// was asked) is told on the console, costs that decision (no move) and stops the program; the
// next decision starts it afresh. The game is reached only through the move returned.
//
// Everything the program writes reaches the console escaped (printableText): its log lines as
// its own lines, with a backslash before a leading '>' so that none passes for one of the
// simulator's "> " lines; its standard error as "> NAME stderr: ..." lines, as many per
// decision as log lines may be and each cut as long as a reply line may be, then one line
// that says how much was dropped.
//
// A program that speaks version 2 declares options in its greeting. Before each request it is
// sent "set NAME VALUE" for every option whose value for this AI is not the one the program
// last received (after a start: not its default). Declarations it ignores, and settings of
// options it does not declare, are told on the console at its first start.
//
// Each object owns its own process, so threads that play side by side each make their own.
#include "ai/external/child_process.h"
#include "ai/external/external_ai_spec.h"
#include "ai/external/external_options.h"
#include "board/board.h"
#include "game/sequence.h"
#include "sys/console.h"

class ExternalAi {
 public:
  explicit ExternalAi(ExternalAiSpec entry);
  // Says quit, closes the program's input and kills it if it has not ended within a second.
  ~ExternalAi();
  ExternalAi(const ExternalAi&) = delete;
  ExternalAi& operator=(const ExternalAi&) = delete;

  const ExternalAiSpec& entry() const { return entry_; }
  // Decisions lost to a fault so far, for tools that keep the console quiet.
  int faults() const { return faults_; }
  // Why the last decision gave no move, as the console said it; empty when the program answered.
  const std::string& lastFault() const { return lastFault_; }
  bool running() const { return child_.running(); }
  // The options the program declared when it last started (none before it has).
  const std::vector<OptionDeclaration>& options() const { return options_; }

  // Values for the program's options from the next decision on, in place of entry().settings;
  // options left out go back to their defaults. A running program keeps running.
  void changeSettings(std::vector<OptionSetting> settings) { entry_.settings = std::move(settings); }

  // One decision: the program's log lines and standard error reach `console`, and its move
  // comes back as it was given (the runner judges it); NoMove after a fault.
  Move decide(const Board& board, const NextSequence& next, Console& console);

  // The most log lines one decision may print before the program counts as babbling, and
  // the most standard error lines shown for one decision.
  static constexpr int MaxLogLines = 10000;

 private:
  Move decideShowingErrors(const Board& board, const NextSequence& next);
  bool start();
  // Tells the declarations the program's greeting had ignored and the settings it cannot take.
  void reportOptionProblems(const std::vector<std::string>& ignoredDeclarations);
  // The "set" lines due before the next request; the values count as received from then on.
  std::string settingRequests();
  // Stops the program and tells why. With `mayHaveEnded`, `what` follows how it ended, or
  // `ifRunningOn` when it had to be killed.
  Move fail(const std::string& what, bool mayHaveEnded = false, const char* ifRunningOn = "closed its output");
  Move failWriting(const std::string& error, const std::string& when);
  void noteFault(const std::string& reason);
  void printLogLine(std::string_view text);
  void printErrorLine(const std::string& line);
  void reportDroppedErrors();

  ExternalAiSpec entry_;
  std::string shownName_;  // the name as the console shows it
  ChildProcess child_;
  ChildProcess::ErrorLineSink errorLines_;
  Console* console_ = nullptr;  // the console of the decision under way
  int requests_ = 0;
  std::vector<OptionDeclaration> options_;
  std::vector<std::string> receivedValues_;  // of each option, as the program has it now
  bool optionProblemsTold_ = false;
  int faults_ = 0;
  std::string lastFault_;
  // Standard error of the decision under way: lines shown, and what was dropped past them.
  int errorLinesShown_ = 0;
  long long errorLinesDropped_ = 0;
  std::size_t errorBytesDropped_ = 0;
};
