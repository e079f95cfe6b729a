/*
 * Sends a decision to the player's own external AI when the registry has an entry for its number,
 * otherwise to the built-in table.
 */
#include "ai/ai_player.h"

#include "ai/registry.h"

AiPlayer::AiPlayer(const AiRegistry& registry, int number) : number_(number), name_(registry.name(number)) {
  if (const ExternalAiSpec* entry = registry.external(number)) external_ = std::make_unique<ExternalAi>(*entry);
}

Decision AiPlayer::decide(Board board, NextSequence next, Console& console) {
  if (external_) {
    const Move answer = external_->decide(board, next, console);
    return {answer, external_->lastFault()};
  }
  if (number_ >= 0 && number_ < BuiltinAiCount)
    return BuiltinAis[number_].function(board, next, ++runs_, console);
  return NoMove;
}
