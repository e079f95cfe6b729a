#pragma once
// The search AI's grid as a packed well (rows 1..13) and its position value on it.
#include <limits>
#include <optional>

#include "ai/kernel/bit_well.h"
#include "ai/kernel/trial_reuse.h"
#include "ai/builtin/search_ai.h"
#include "ai/kernel/well_memo.h"

bitwell::Well searchWellFromGrid(const SearchGrid& grid);
void writeSearchWell(const bitwell::Well& well, SearchGrid& grid);

// The single-blob trials of one position (column x, colour index k at 4 * (x - 1) + k) keep
// the chain score of each firing trial.
using TrialChains = KeptTrials<int>;
using SearchParent = TrialParent<int>;

inline constexpr int NoFloor = std::numeric_limits<int>::min();

// SearchEvaluate on a packed grid: `seeds` holds the cells that can start the first vanish
// pass (bitwell::AllCells when the grid may already hold a group). Keeps the trials in `keep`
// when given, for the positions below. Without `keep`, a position that cannot value `floor` or
// more may come back with any value below it.
// `chainEnds`, when given, keeps the potential of every well a position's own chain leaves
// without `keep`: positions reached by different paths often chain down to the same well.
std::optional<int> evaluateSearchWell(bitwell::Well& well, WellBits seeds, const SearchParent& parent,
                                      TrialChains* keep, int floor, WellMemo* chainEnds = nullptr);
