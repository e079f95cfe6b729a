#include "ai/ai_player.h"

#include "ai/registry.h"

AiPlayer::AiPlayer(int number) : number_(number) {
  if (const ExternalAiSpec* entry = externalAiSpec(number)) external_ = std::make_unique<ExternalAi>(*entry);
}

const char* AiPlayer::name() const { return AiName(number_); }

Decision AiPlayer::decide(Board board, NextSequence next) {
  if (external_) {
    const Move answer = external_->decide(board, next);
    return {answer, external_->lastFault()};
  }
  if (number_ >= 0 && number_ < BuiltinAiCount) return BuiltinAis[number_].function(board, next);
  return NoMove;
}
