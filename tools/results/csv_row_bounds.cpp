/*
 * Gives the range a numeric field of a CSV row may have, with the reason to show when it is
 * broken. Constant ceilings and ceilings taken from another field of the same row share one
 * function signature, so a reader of the table can call them all alike.
 */
#include "results/csv_row_bounds.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ai/kernel/chain_score_bound.h"
#include "ai/external/external_ai_spec.h"
#include "play/run_options.h"

namespace cli {

// Raising the timeout to an hour or more stops the build here, instead of letting the table rule
// out rows of real runs.
static_assert(LongestDecisionMs > MaxExternalTimeoutMs, "an external AI's longest decision must pass");

// Works from 84 cells and a chain of 84 / 4 = 21 steps.
int mostMoveScore() { return bitwell::mostChainScore(WellCells, LongestPossibleChain); }

namespace {
// The constant is a template argument because the table holds plain function pointers, which
// cannot carry a captured value.
template <long long Value>
double fixed(const RowNumbers&) {
  return static_cast<double>(Value);
}
// As the ceiling for chains fired, this allows a row of 30 moves at most 30 chains.
double movesOfRow(const RowNumbers& row) { return row[MovesColumn]; }
double moveLimitOfRow(const RowNumbers& row) { return row[MoveLimitColumn]; }
double longestDecisionOfRow(const RowNumbers& row) { return row[DecisionMaxColumn]; }
// The game's score is a 32-bit count, whatever its moves could add up to.
double mostTotalScore(const RowNumbers& row) {
  // The product is formed in double, so a large move count cannot overflow an int before the cap
  // of 2147483647 applies.
  return std::min<double>(row[MovesColumn] * mostMoveScore(), std::numeric_limits<std::int32_t>::max());
}
}  // namespace

// A column that bounds another comes before it, so a row is told the first value out of place.
const std::array<RowBound, 10> RowBounds{{
    {AiColumn, 0, fixed<999'999>,
     "AI numbers count the built-in AIs, then the lines of one AI file of at most 256 KiB and the --ai-cmd "
     "programs"},
    {SeedColumn, 0, fixed<0xFFFFFFFF>, "a seed is 32 bits"},
    {GameColumn, 1, fixed<MostGames>, "--games takes at most this many"},
    {MoveLimitColumn, 1, fixed<MostMoveLimit>, "--moves takes at most this many"},
    {MovesColumn, 1, moveLimitOfRow, "a game plays one move or more and ends at its move_limit"},
    {TotalScoreColumn, 0, mostTotalScore,
     "no move scores more than the best chain that the 84 blobs of a full well could make"},
    {LongestChainColumn, 0, fixed<LongestPossibleChain>,
     "every step of a chain erases four or more of the 84 blobs a well can hold"},
    {ChainsFiredColumn, 0, movesOfRow, "a move sets off one chain at most"},
    {DecisionMaxColumn, 0, fixed<LongestDecisionMs>,
     "no AI takes an hour over one move (an external AI is stopped after 600 s at most)"},
    {DecisionMedianColumn, 0, longestDecisionOfRow, "a game's median decision is no longer than its longest"},
}};

}  // namespace cli
