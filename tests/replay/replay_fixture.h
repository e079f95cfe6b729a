#pragma once
// Shared by the replay tests: a fresh working directory per test, the console captured in
// memory, whole-game comparison, and live play through the turn functions.
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/turn.h"
#include "support/same_game.h"
#include "support/work_dir_test.h"

class ReplayTest : public WorkDirTest {};

inline std::vector<std::uint8_t> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Drops the current pair at `move` and plays its chain out as the frames would.
inline void playLive(GameState& g, Move move) {
  g.pairX = move.x;
  g.pairRotation = move.r;
  dropPair(g);
  while (g.stepState != Control) {
    g.stepTimer = 0;
    advanceChain(g);
  }
}
