#pragma once
// What the single-blob trials of a position tell the positions below it, each the same well
// with two blobs placed on top, when the placement sets off no chain. Trial index 4 * (x - 1) + k
// is a blob of colour index k on top of column x; bit i of a mask stands for trial i.
#include <array>
#include <cstdint>

#include "ai/kernel/bit_well.h"

struct PlacedOnTrials {
  std::uint32_t onPlaced = 0;  // the trials standing on a placed blob
  std::uint32_t changed = 0;   // those and the trials whose group above meets a placed blob of its colour
};

// Every other trial has the group it had above, and fires there or nowhere.
inline PlacedOnTrials trialsThePlacedBlobsChange(const bitwell::Well& well, WellBits placedCells,
                                                 const std::array<bitwell::Rider, 2>& placed,
                                                 const std::array<WellBits, 24>& groupsAbove) {
  PlacedOnTrials trials;
  for (const bitwell::Rider& rider : placed) trials.onPlaced |= 0xFu << (4 * (rider.column - 1));
  trials.changed = trials.onPlaced;
  for (int k = 0; k < 4; ++k) {
    const WellBits placedOfColor = placedCells & well.color[k];
    if (placedOfColor == 0) continue;
    const WellBits beside = bitwell::neighbours(placedOfColor);
    for (int index = k; index < 24; index += 4) {
      if (groupsAbove[index] & beside) trials.changed |= 1u << index;
    }
  }
  return trials;
}
