#pragma once
// One AI ready to decide, for one player: a built-in function, or an external AI with a
// process of its own (not the one the registry keeps). Threads that play side by side each
// make their own players, before they start, from the registry, which they never touch.
#include <memory>
#include <string>

#include "ai/decision.h"
#include "ai/external/external_ai.h"
#include "board/board.h"
#include "game/sequence.h"
#include "sys/console.h"

class AiRegistry;

class AiPlayer {
 public:
  AiPlayer(const AiRegistry& registry, int number);
  int number() const { return number_; }
  const char* name() const { return name_.c_str(); }
  bool isExternal() const { return external_ != nullptr; }
  // Decisions an external AI lost to faults so far; 0 for a built-in AI.
  int faults() const { return external_ ? external_->faults() : 0; }
  // As the registry's decide(number, board, next, console), with this player's own process.
  Decision decide(Board board, NextSequence next, Console& console);

 private:
  int number_;
  std::string name_;
  int runs_ = 0;  // a built-in AI's runs by this player
  std::unique_ptr<ExternalAi> external_;
};
