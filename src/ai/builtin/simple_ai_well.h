#pragma once
// EvaluateSimple on a packed well.
#include "ai/kernel/bit_well.h"

using ResidueByColor = std::array<int, 4>;

// The single-blob trials of one board (column x, colour index k at 4 * (x - 1) + k): the
// chain part of the value (100 per step plus the weighted erased blobs), -1 when the trial
// does not fire, the residue of its last well by colour, and the wells the chain went through.

struct SimpleTrials {
  std::array<int, 24> chainPart{};
  std::uint32_t firing = 0;                                        // bit i: trial i fires
  std::array<WellBits, 24> group{};                                // the trial blob's group
  std::array<ResidueByColor, 24> residue{};                        // of the chain's last well
  mutable std::array<bitwell::RiderVerdicts, 24> riderVerdicts{};  // asked by the boards below
  std::array<bitwell::ChainRecord, 24> chain;
};

// How a board came about: the board above it, whose trials were kept, and the two blobs placed
// on it. A trial that fires on both and that the placed blobs never join sets off the same chain.
struct SimpleParent {
  const SimpleTrials* trials = nullptr;
  std::array<bitwell::Rider, 2> placed{};
  WellBits placedCells = 0;
};

// `settled` says the well holds no group of four and no floating blob (every board the search
// reaches after its chain), so that only the trial blob's group can start a chain. Keeps the
// trials in `keep` when given, for the boards below. Without `keep`, a board that cannot value
// above `floor` may come back with any value at or below it (-1 asks for the value itself).
int evaluateSimpleWell(const bitwell::Well& well, bool settled, const SimpleParent& parent,
                       SimpleTrials* keep, int floor);
