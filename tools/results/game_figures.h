#pragma once
// The figures of a game, one row each: where the CSV keeps it, how a run sums it up in the text
// summaries of selfplay, compare and merge and in the report's table, and how to get at it in a
// GameRecord. The CSV writer and reader, the summaries and the report's table of AIs are all made
// from this table, so a new figure is a row here plus the code in playSeededGame that measures
// it (and, when the CSV keeps it, its column and bound in csv_row_bounds.*).
//
// The summaries' texts name the statistics that fill them, "{mean:%.2f}" for the mean printed
// as printf would, "{count}" for a whole number:
//   mean, low, high (the 95 % interval of the mean), median, p10, p90, max  over the games;
//   count   games where the figure holds (is not zero);  games  the games of the AI;
//   by_value  " n:g" for each value n that g > 0 games reached;
//   total   the run's total of a figure the CSV does not keep (see GameFigure::liveTotal);
//   hint    FaultLogHint when that total is above zero;
//   every_decision_median  selfplay only: the median of every decision of the run.
#include <optional>
#include <vector>

#include "play/run_results.h"
#include "results/csv_row_bounds.h"

namespace cli {

// How a figure's CSV field reads.
enum class CsvForm {
  Whole,         // a whole number
  Milliseconds,  // a time to the microsecond, "12.345"
  Words,         // one of two words, for false and for true
};

// When a summary line or a report cell of a figure shows for an AI.
enum class ShownWhen {
  Always,
  Counted,            // the run counted the figure (its liveTotal is set)
  NonZeroOrExternal,  // counted, and above zero or the AI is an external one
};

struct ReportColumn {
  const char* heading;
  const char* cell;  // a text as the summaries' texts are
};

struct GameFigure {
  const char* name;
  // The CSV's column, or NoCsvColumn for a figure counted only while the games play: merge
  // reads it back from no file and so cannot show it.
  CsvColumn column;
  CsvForm form;
  const char* falseWord;  // CsvForm::Words only
  const char* trueWord;
  double (*get)(const GameRecord&);
  void (*set)(GameRecord&, double);
  // For a figure the CSV does not keep: where a run played here keeps its total (unset after
  // merge, or for an AI that cannot have it).
  std::optional<int> AiGames::*liveTotal;
  ShownWhen shown;
  // What it adds to each output; nullptr or no columns where it adds nothing. Rows follow one another
  // in the outputs in table order, so a line may be ended by the next row's text.
  const char* selfplayText;
  const char* compareText;  // compare and merge
  std::vector<ReportColumn> reportColumns;
};

inline constexpr CsvColumn NoCsvColumn = CsvColumnCount;

// In the order the summaries and the report show them; the CSV's order is CsvColumn's.
const std::vector<GameFigure>& gameFigures();

// The figure kept in `column`, or nullptr for the columns that say whose game a row is (the AI,
// its name, the seed, the game, the move limit).
const GameFigure* figureInColumn(CsvColumn column);

}  // namespace cli
