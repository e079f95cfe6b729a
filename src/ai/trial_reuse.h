#pragma once
// What the single-blob trials of a position tell the positions below it, each the same well
// with two blobs placed on top, when the placement sets off no chain. Trial index 4 * (x - 1) + k
// is a blob of colour index k on top of column x.
#include <array>
#include <cstdint>

#include "ai/bit_well.h"

// The cells beside the placed blobs, by the placed blobs' colour.
inline std::array<WellBits, 4> cellsBesidePlaced(const bitwell::Well& well, WellBits placedCells) {
  std::array<WellBits, 4> beside{};
  for (int k = 0; k < 4; ++k) {
    const WellBits placed = placedCells & well.color[k];
    if (placed != 0) beside[k] = bitwell::neighbours(placed);
  }
  return beside;
}

inline bool standsOnPlaced(int x, const std::array<bitwell::Rider, 2>& placed) {
  return x == placed[0].column || x == placed[1].column;
}

// Whether a trial has the group it had above: away from the placed blobs, a trial whose group
// above touches no placed blob of its colour keeps it, and fires there or nowhere.
inline bool sameGroupAbove(int index, const std::array<WellBits, 24>& groupsAbove,
                           const std::array<WellBits, 4>& besidePlaced,
                           const std::array<bitwell::Rider, 2>& placed) {
  return !standsOnPlaced(index / 4 + 1, placed) && (groupsAbove[index] & besidePlaced[index % 4]) == 0;
}

// The trials that can fire below a position: those that fired above (bit i of `firingAbove`),
// those whose group above meets a placed blob of its colour, and those standing on a placed blob.
inline std::uint32_t openTrials(std::uint32_t firingAbove, const std::array<WellBits, 24>& groupsAbove,
                                const std::array<WellBits, 4>& besidePlaced,
                                const std::array<bitwell::Rider, 2>& placed) {
  std::uint32_t open = firingAbove;
  for (int k = 0; k < 4; ++k) {
    if (besidePlaced[k] == 0) continue;
    for (int index = k; index < 24; index += 4) {
      if (groupsAbove[index] & besidePlaced[k]) open |= 1u << index;
    }
  }
  for (const bitwell::Rider& rider : placed) open |= 0xFu << (4 * (rider.column - 1));
  return open;
}
