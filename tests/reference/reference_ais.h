#pragma once
// Straightforward versions of the searching AIs, written step by step as the algorithms read,
// kept as the yardstick for the fast versions that ship: same console lines, same results.
#include <optional>
#include <vector>

#include "ai/builtin/max_fire_ahead_ai.h"
#include "ai/builtin/search_ai.h"
#include "ai/builtin/simple_ai.h"
#include "board/board.h"
#include "game/sequence.h"
#include "sys/console.h"

namespace reference {
Move AiSearch(Board board, NextSequence next, int runNumber, Console& console);        // 0
Move AiMaxFire(Board board, NextSequence next, int runNumber, Console& console);       // 1
Move AiMaxFireAhead(Board board, NextSequence next, int runNumber, Console& console);  // 2
Move AiSimple(Board board, NextSequence next, int runNumber, Console& console);        // 4
Move AiDebug(Board board, NextSequence next, int runNumber, Console& console);         // 6

// The searches behind them, to any depth: the search AI's candidate list in the order found,
// the records of the simple AI's and the fire-ahead AI's searches, and the two evaluations.
std::vector<SearchCandidate> searchCandidates(const Board& board, const NextSequence& next, int maxDepth);
std::optional<int> searchEvaluate(const Board& board);
int searchSimulate(const Board& board);
SimpleSearchRecord simpleSearch(const Board& board, const NextSequence& next, int maxDepth);
int evaluateSimple(const Board& board);
FireSearchRecord fireSearch(const Board& board, const NextSequence& next, int maxDepth);
}  // namespace reference
