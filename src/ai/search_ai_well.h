#pragma once
// The search AI's grid as a packed well (rows 1..13) and its position value on it.
#include <optional>

#include "ai/bit_well.h"
#include "ai/search_ai.h"

// Row of the highest blob of column x among rows 1..13, or 0.
inline int highestRow(WellBits occupied, int x) {
  const unsigned column = bitwell::columnOf(occupied, x) & 0x3FFEu;
  return column == 0 ? 0 : std::bit_width(column) - 1;
}

bitwell::Well searchWellFromGrid(const SearchGrid& grid);
void writeSearchWell(const bitwell::Well& well, SearchGrid& grid);

// SearchEvaluate on a packed grid: `seeds` holds the cells that can start the first vanish
// pass (bitwell::AllCells when the grid may already hold a group).
std::optional<int> evaluateSearchWell(bitwell::Well& well, WellBits seeds);
