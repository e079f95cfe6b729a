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
#include "support/same_game.h"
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
