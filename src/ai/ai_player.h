#pragma once
// One AI ready to decide, for one player: a built-in function, or an external AI with a
// process of its own (not the one DispatchAi shares). Threads that play side by side each
// make their own players; read the registry (aiCount) once before they start.
#include <memory>

#include "ai/decision.h"
#include "ai/external/external_ai.h"
#include "board/board.h"
#include "game/sequence.h"

class AiPlayer {
 public:
  explicit AiPlayer(int number);
  int number() const { return number_; }
  const char* name() const;
  bool isExternal() const { return external_ != nullptr; }
  // Decisions an external AI lost to faults so far; 0 for a built-in AI.
  int faults() const { return external_ ? external_->faults() : 0; }
  // As decideAi(number, board, next), with this player's own process.
  Decision decide(Board board, NextSequence next);

 private:
  int number_;
  std::unique_ptr<ExternalAi> external_;
};
