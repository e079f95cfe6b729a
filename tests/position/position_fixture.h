#pragma once
// Shared by the position tests: a fresh working directory per test, the console captured,
// the offscreen clipboard emptied, and a comparison of the parts of a game a command may
// change.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/game_state.h"
#include "platform/kit.h"
#include "support/work_dir_test.h"

class PositionTest : public WorkDirTest {
 protected:
  void SetUp() override {
    WorkDirTest::SetUp();
    kit::setClipboardText("");
    kit::clearDroppedFiles();
  }
};

inline void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Field by field, naming the first field that differs.
inline ::testing::AssertionResult sameGame(const GameState& a, const GameState& b) {
#define SAME_FIELD(f) \
  if (!(a.f == b.f)) return ::testing::AssertionFailure() << "field " #f " differs";
  SAME_FIELD(board)
  SAME_FIELD(startBoard)
  SAME_FIELD(boardEdited)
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
  SAME_FIELD(editColor)
  SAME_FIELD(helpVisible)
  SAME_FIELD(nextCount)
  SAME_FIELD(historyX)
  SAME_FIELD(historyRotation)
  SAME_FIELD(historyBoard)
  SAME_FIELD(historyTotalScore)
#undef SAME_FIELD
  return ::testing::AssertionSuccess();
}
