#pragma once
// Pieces shared by the depth-first AIs that walk the placement table pair by pair.
#include <vector>

#include "board/board.h"
#include "game/sequence.h"

// How many entries of the placement table to try for pair `depth`: entries 0..10 already
// cover every distinct placement of a pair of two equal colours.
int placementEntryCount(const NextSequence& next, int depth);

// The board after the placements of `path` (pair firstDepth first), each earlier one's chain
// resolved, and the last one's chain not: the board a search records as its best.
Board boardBeforeLastChain(Board board, const NextSequence& next, int firstDepth,
                           const std::vector<Move>& path);

// Merges the searches of the first placements, one per entry, in placement order into
// `record`, so the first path to the best value found anywhere still wins whichever thread
// searched it. `best` names the record's best-value field. Returns the best path, or null
// when no entry improved the record.
template <class Search, class Record>
const std::vector<Move>* mergeInPlacementOrder(const std::vector<Search>& perEntry, Record& record,
                                               int Record::*best) {
  const std::vector<Move>* bestPath = nullptr;
  for (const Search& search : perEntry) {
    if (search.placed) record.currentFirstMove = search.record.currentFirstMove;
    if (search.record.*best > record.*best) {
      record.*best = search.record.*best;
      record.bestFirstMove = search.record.bestFirstMove;
      bestPath = &search.bestPath;
    }
  }
  return bestPath;
}

// The closing report of a depth-first search: "発火不可" when nothing was recorded (best -1),
// otherwise the recorded board and the best value with no label.
void printSearchOutcome(int best, const Board& bestBoard);
