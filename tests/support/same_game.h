#pragma once
// Whole-game comparison for the tests that check what a command changed or left alone.
#include <gtest/gtest.h>

#include "game/game_state.h"

// The whole state, naming the first field that differs.
inline ::testing::AssertionResult sameGame(const GameState& a, const GameState& b) {
  if (a == b) return ::testing::AssertionSuccess();
#define SAME_FIELD(f) \
  if (!(a.f == b.f)) return ::testing::AssertionFailure() << "field " #f " differs";
  SAME_FIELD(board)
  SAME_FIELD(sequence)
  SAME_FIELD(pairX)
  SAME_FIELD(pairY)
  SAME_FIELD(pairRotation)
  SAME_FIELD(moveIndex)
  SAME_FIELD(redoLimit)
  SAME_FIELD(stepState)
  SAME_FIELD(stepTimer)
  SAME_FIELD(chainCount)
  SAME_FIELD(chainScore)
  SAME_FIELD(totalScore)
  SAME_FIELD(previewBoard)
  SAME_FIELD(previewChainCount)
  SAME_FIELD(previewScore)
  SAME_FIELD(startBoard)
  SAME_FIELD(boardEdited)
  SAME_FIELD(history)
#undef SAME_FIELD
  return ::testing::AssertionFailure() << "a field missing from sameGame's list differs";
}
