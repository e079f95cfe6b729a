#pragma once
// How the depth-first AIs place one pair every distinct way on packed wells. A pair of two
// colours on a settled well (no group of four, nothing floating) lands on top of its columns,
// found without moving anything; any other pair or well goes through the whole trial placement.
#include "ai/kernel/bit_well.h"
#include "ai/builtin/placement_path.h"
#include "game/sequence.h"

// Whether pair `depth` lands on top of its columns on a settled well.
inline bool pairLandsOnTop(const NextSequence& next, int depth) {
  return isColor(axisColorOf(next, depth)) && isColor(childColorOf(next, depth));
}

// visit(entry, axisCell, childCell) for every placement of pair `depth` on a settled well: the
// cells where its blobs land, childCell 0 for a child left above row 13.
template <class Visit>
void forEachLanding(const bitwell::Well& well, const NextSequence& next, int depth, Visit&& visit) {
  const bitwell::StackHeights heights = bitwell::stackHeights(well.occupied());
  const int entries = placementEntryCount(next, depth);
  for (int i = 0; i < entries; ++i) {
    WellBits axisCell = 0;
    WellBits childCell = 0;
    if (bitwell::landPair(heights, PlacementTable[i], axisCell, childCell))
      visit(PlacementTable[i], axisCell, childCell);
  }
}

// visit(entry, placed) for every placement of pair `depth` that the game's trial placement can
// make on any well, `placed` being the well after it.
template <class Visit>
void forEachTrialPlacement(const bitwell::Well& well, const NextSequence& next, int depth, Visit&& visit) {
  const int entries = placementEntryCount(next, depth);
  for (int i = 0; i < entries; ++i) {
    bitwell::Well placed = well;
    WellBits touched = 0;
    if (bitwell::placePair(placed, PlacementTable[i], axisColorOf(next, depth), childColorOf(next, depth),
                           touched))
      visit(PlacementTable[i], placed);
  }
}

// The two blobs a placement puts on a settled well, the lower one of a standing pair first.
inline std::array<bitwell::Rider, 2> placedBlobs(Move move, CellCode axis, CellCode child) {
  const int childX = move.x + childDx[move.r];
  if (move.r == Up) return {{{move.x, axis, false}, {childX, child, true}}};
  if (move.r == Down) return {{{childX, child, false}, {move.x, axis, true}}};
  return {{{move.x, axis, false}, {childX, child, false}}};
}
