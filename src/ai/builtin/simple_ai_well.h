#pragma once
// EvaluateSimple on a packed well.
#include "ai/kernel/bit_well.h"
#include "ai/kernel/trial_reuse.h"

using ResidueByColor = std::array<int, 4>;

// What the single-blob trials of one board (column x, colour index k at 4 * (x - 1) + k) keep
// of a firing trial: the chain part of the value (100 per step plus the weighted erased blobs)
// and the residue of its last well by colour.
struct SimpleTrialValue {
  int chainPart = 0;
  ResidueByColor residue{};
};
using SimpleTrials = KeptTrials<SimpleTrialValue>;
using SimpleParent = TrialParent<SimpleTrialValue>;

// `settled` says the well holds no group of four and no floating blob (every board the search
// reaches after its chain), so that only the trial blob's group can start a chain. Keeps the
// trials in `keep` when given, for the boards below. Without `keep`, a board that cannot value
// above `floor` may come back with any value at or below it (-1 asks for the value itself).
int evaluateSimpleWell(const bitwell::Well& well, bool settled, const SimpleParent& parent,
                       SimpleTrials* keep, int floor);
