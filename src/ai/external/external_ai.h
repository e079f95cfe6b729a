#pragma once
// One external AI: its program, started on the first decision and kept running between
// decisions so that it can load tables once and keep state. Every fault (a program that
// cannot start, exits, answers something that is not a reply or answers too late) is told on
// the console, costs that decision (no move) and stops the program; the next decision starts
// it afresh. The game is reached only through the move returned.
//
// Each object owns its own process, so threads that play side by side each make their own.
#include "ai/external/child_process.h"
#include "ai/external/external_ai_spec.h"
#include "board/board.h"
#include "game/sequence.h"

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
  bool running() const { return child_.running(); }

  // One decision: the program's log lines and standard error reach the console, and its move
  // comes back as it was given (the runner judges it); NoMove after a fault.
  Move decide(const Board& board, const NextSequence& next);

  // The most console lines one decision may print before the program counts as babbling.
  static constexpr int MaxLogLines = 10000;

 private:
  bool start();
  Move fail(const std::string& what, bool mayHaveEnded = false);
  Move failWriting(const std::string& error, const std::string& when);
  void printErrorLine(const std::string& line) const;

  ExternalAiSpec entry_;
  ChildProcess child_;
  int requests_ = 0;
  int faults_ = 0;
};
