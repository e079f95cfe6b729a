#pragma once
// Random wells for the searches' property tests: columns of random height up to `topRow`, mostly
// colours and some garbage.
#include <random>

#include "ai/kernel/bit_well.h"

inline bitwell::Well randomWell(std::mt19937& random, int topRow) {
  std::uniform_int_distribution<int> height(0, topRow);
  std::uniform_int_distribution<int> code(0, 12);
  bitwell::Well well;
  for (int x = 1; x <= 6; ++x) {
    const int h = height(random);
    for (int y = 1; y <= h; ++y) {
      const int c = code(random);
      bitwell::setCell(well, x, y, c < 12 ? 1 + c % 4 : Garbage);
    }
  }
  return well;
}

// The same with its groups of four played away under `rules`, so that it stands settled with no
// group of four, as the searches' positions do.
inline bitwell::Well settledRandomWell(std::mt19937& random, int topRow, bitwell::Rules rules) {
  bitwell::Well well = randomWell(random, topRow);
  bitwell::playChain(well, bitwell::AllCells, rules);
  return well;
}
