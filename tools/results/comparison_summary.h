#pragma once
// The figures of a comparison, computed once from the records and then written as the text
// summary of compare and merge and as the tables of the HTML report; each AI's figures are
// those of the game table (game_figures.h), the pairs' the differences of their total scores.
#include <string>
#include <vector>

#include "play/run_results.h"
#include "results/figure_sums.h"
#include "stats/stats.h"

namespace cli {

struct AiFigures {
  AiChoice ai;
  int games = 0;
  std::vector<FigureSums> figures;       // by row of gameFigures()
  std::vector<int> gamesByLongestChain;  // [n]: games whose longest chain was n, as plotted
};

struct PairFigures {
  AiChoice a, b;
  PairedDifference difference;  // a minus b
};

struct Comparison {
  RunInfo info;
  std::vector<AiFigures> ais;
  std::vector<PairFigures> pairs;  // every pair once, in the order the AIs were given
};

Comparison compareResults(const RunResults& results);

// "AItest (0)": how the summary and the report name an AI, its name as printable text.
std::string aiLabel(const AiChoice& ai);

// The sentence that says whether a pair's difference stands out from zero, and whether the games
// won point the other way (README.md, "Comparing AIs", has the rule).
std::string verdict(const PairFigures& pair);

// How the fault and wrong-answer lines of a summary say where to find each one.
inline constexpr const char* FaultLogHint = "; --fault-log DIR keeps each as a position file";

// A sign test's p-value as the summary prints it, to three significant digits ("0.0414"), or
// "< 0.0001" below that.
std::string pValueNumber(double p);

// The text summary, one block per AI and one per pair.
std::string summaryText(const Comparison& c);

// The total scores of AI a, in game order.
std::vector<double> scoresOf(const AiGames& ai);

}  // namespace cli
