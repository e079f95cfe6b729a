#pragma once
// A test run in a fresh working directory under /tmp, the current one while the test runs and
// removed after it (its permissions given back first, for tests that take them away), with the
// console captured in memory; and a reproducible new game.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "game/game_state.h"
#include "support/console_capture.h"

class WorkDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    char pattern[] = "/tmp/tokokupuro-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    workDir_ = pattern;
    std::filesystem::current_path(workDir_);
    console_.emplace();
  }

  void TearDown() override {
    console_.reset();
    std::filesystem::current_path(previousDir_);
    std::filesystem::permissions(workDir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove_all(workDir_);
  }

  // The test's console, for what the test runs.
  Console& console() { return console_->console(); }

  // Everything printed on it since the last call.
  std::string takeConsole() { return console_->take(); }

  std::filesystem::path workDir_;

 private:
  std::filesystem::path previousDir_;
  std::optional<ConsoleCapture> console_;
};

inline void startSeededGame(GameState& g, unsigned seed) {
  std::mt19937 engine(seed);
  initialiseGame(g, [&] { return static_cast<std::uint32_t>(engine()); });
}
