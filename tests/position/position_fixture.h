#pragma once
// Shared by the position tests: a fresh working directory per test, the console captured,
// the offscreen clipboard emptied, and a comparison of the parts of a game a command may
// change.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "game/game_state.h"
#include "kit/kit.h"
#include "support/console_capture.h"

class PositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    char pattern[] = "/tmp/position-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    workDir_ = pattern;
    std::filesystem::current_path(workDir_);
    kit::setClipboardText("");
    kit::clearDroppedFiles();
    console_.emplace();
  }

  void TearDown() override {
    console_.reset();
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(workDir_);
  }

  std::string takeConsole() { return console_->take(); }

  std::filesystem::path workDir_;

 private:
  std::filesystem::path previousDir_;
  std::optional<ConsoleCapture> console_;
};

inline void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void startSeededGame(GameState& g, unsigned seed) {
  std::mt19937 engine(seed);
  initialiseGame(g, [&] { return static_cast<std::uint32_t>(engine()); });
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
