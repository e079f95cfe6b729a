/*
 * Keeps the figures in one table and finds them by CSV column. Values of every type pass through
 * double: each `get` widens an int or a bool, and each `set` casts back or tests against zero, so
 * a caller handles all rows alike. figureInColumn() indexes the same table by column, and its
 * pointers lead into the vector that gameFigures() returns. Row order carries meaning: the "moves"
 * texts leave their line open and "ended full" closes it, as "decision max" does for "decision
 * median", so these pairs must stay adjacent and in this order.
 */
#include "results/game_figures.h"

#include <array>

namespace cli {

// Laid out a figure to a few lines, not a field to a line.
// clang-format off
const std::vector<GameFigure>& gameFigures() {
  // Each row: name, CSV column and form (and words); get, set; live total, when shown;
  // selfplay's text; compare's and merge's text; the report's columns.
  static const std::vector<GameFigure> figures{
      {"total score", TotalScoreColumn, CsvForm::Whole, nullptr, nullptr,
       [](const GameRecord& r) -> double { return r.totalScore; },
       [](GameRecord& r, double v) { r.totalScore = static_cast<int>(v); }, nullptr, ShownWhen::Always,
       "total score: mean {mean:%.2f}, median {median:%.1f}, max {max:%.0f}\n",
       "  total score: mean {mean:%.2f} (95% CI {low:%.2f} to {high:%.2f}), median {median:%.1f}, 10th "
       "percentile {p10:%.1f}, 90th percentile {p90:%.1f}, max {max:%.0f}\n",
       {{"score mean", "{mean:%.2f}"}, {"95% interval", "{low:%.2f} to {high:%.2f}"},
        {"median", "{median:%.1f}"}, {"10th pct", "{p10:%.1f}"}, {"90th pct", "{p90:%.1f}"},
        {"max", "{max:%.0f}"}}},
      {"longest chain", LongestChainColumn, CsvForm::Whole, nullptr, nullptr,
       [](const GameRecord& r) -> double { return r.longestChain; },
       [](GameRecord& r, double v) { r.longestChain = static_cast<int>(v); }, nullptr, ShownWhen::Always,
       "longest chain of a game: mean {mean:%.2f}, max {max:%.0f}\n",
       "  longest chain: mean {mean:%.2f}; games by longest chain:{by_value}\n",
       {{"longest chain mean", "{mean:%.2f}"}}},
      {"moves", MovesColumn, CsvForm::Whole, nullptr, nullptr,
       [](const GameRecord& r) -> double { return r.moves; },
       [](GameRecord& r, double v) { r.moves = static_cast<int>(v); }, nullptr, ShownWhen::Always,
       "moves survived: mean {mean:%.2f}",
       "  moves survived: mean {mean:%.2f}",
       {{"moves mean", "{mean:%.2f}"}}},
      {"ended full", EndedByColumn, CsvForm::Words, "moves", "full",
       [](const GameRecord& r) -> double { return r.toppedOut; },
       [](GameRecord& r, double v) { r.toppedOut = v != 0; }, nullptr, ShownWhen::Always,
       " ({count} games ended with cell (3,12) filled)\n",
       "; {count} of {games} games ended with cell (3,12) filled\n",
       {{"ended full", "{count}"}}},
      {"decision median", DecisionMedianColumn, CsvForm::Milliseconds, nullptr, nullptr,
       [](const GameRecord& r) { return r.decisionMedianMs; },
       [](GameRecord& r, double v) { r.decisionMedianMs = v; }, nullptr, ShownWhen::Always,
       "decision time: median {every_decision_median:%.3f} ms",
       "  decision time: median of the games' medians {median:%.3f} ms",
       {{"decision median ms", "{median:%.3f}"}}},
      {"decision max", DecisionMaxColumn, CsvForm::Milliseconds, nullptr, nullptr,
       [](const GameRecord& r) { return r.decisionMaxMs; },
       [](GameRecord& r, double v) { r.decisionMaxMs = v; }, nullptr, ShownWhen::Always,
       ", max {max:%.3f} ms\n",
       ", max {max:%.3f} ms\n",
       {{"decision max ms", "{max:%.3f}"}}},
      {"rebuilds differently", RebuildsDifferentlyColumn, CsvForm::Words, "0", "1",
       [](const GameRecord& r) -> double { return r.rebuildsDifferently; },
       [](GameRecord& r, double v) { r.rebuildsDifferently = v != 0; }, nullptr, ShownWhen::Always,
       "replays that rebuild differently: {count} of {games} games\n",
       "  replays that rebuild differently: {count} of {games} games\n",
       {{"replays that rebuild differently", "{count}"}}},
      {"chains fired", ChainsFiredColumn, CsvForm::Whole, nullptr, nullptr,
       [](const GameRecord& r) -> double { return r.chainsFired; },
       [](GameRecord& r, double v) { r.chainsFired = static_cast<int>(v); }, nullptr, ShownWhen::Always,
       nullptr,
       nullptr,
       {}},
      // The AIs' console lines are not shown while the games play, so their faults are summed up.
      {"external AI faults", NoCsvColumn, CsvForm::Whole, nullptr, nullptr,
       [](const GameRecord& r) -> double { return r.faults; },
       [](GameRecord& r, double v) { r.faults = static_cast<int>(v); }, &AiGames::externalFaults,
       ShownWhen::Counted,
       "external AI faults: {total} (each a decision with no move{hint})\n",
       "  external AI faults: {total} (each a decision with no move{hint})\n",
       {{"external AI faults (decisions with no move)", "{total}"}}},
      {"wrong answers", NoCsvColumn, CsvForm::Whole, nullptr, nullptr,
       [](const GameRecord& r) -> double { return r.wrongAnswers; },
       [](GameRecord& r, double v) { r.wrongAnswers = static_cast<int>(v); }, &AiGames::wrongAnswers,
       ShownWhen::NonZeroOrExternal,
       "answers not one of the 22 placements: {total} (the pair stayed where it was{hint})\n",
       "  answers not one of the 22 placements: {total} (the pair stayed where it was{hint})\n",
       {{"answers not one of the 22 placements", "{total}"}}},
  };
  // The vector is built on the first call and is const from then on, so references and pointers
  // into it stay valid between calls. Positions are stable too: the report's tables() matches
  // entry i here with entry i of an AI's own figures.
  return figures;
}
// clang-format on

const GameFigure* figureInColumn(CsvColumn column) {
  // Filled once, on the first call. The empty braces set every slot to null, and the loop skips
  // rows with NoCsvColumn because that value equals CsvColumnCount, one past the last slot. If two
  // rows named the same column, the later one would win.
  static const std::array<const GameFigure*, CsvColumnCount> byColumn = [] {
    std::array<const GameFigure*, CsvColumnCount> figures{};
    for (const GameFigure& f : gameFigures()) {
      if (f.column != NoCsvColumn) figures[f.column] = &f;
    }
    // Slots no row claimed are still null, which parseRow() takes to mean a whole number unless
    // the column is the AI's name. csvRow() dereferences the result unchecked, after handling the
    // AI, name, seed, game and move limit itself, so a new column needs either a row in the table
    // or a case there.
    return figures;
  }();
  // NoCsvColumn fails this test, so asking for it gives nullptr instead of a read past the array.
  return column < CsvColumnCount ? byColumn[column] : nullptr;
}

}  // namespace cli
