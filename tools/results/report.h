#pragma once
// The HTML report of a comparison: one self-contained file with the summary tables and four
// plots drawn by gnuplot as SVG and embedded, so it opens offline and fetches nothing.
#include <string>

#include "play/run_results.h"

namespace cli {

// The whole report, or false with `error` set when a plot could not be drawn.
bool buildReport(const RunResults& results, std::string& html, std::string& error);

// The survival plot's data of one AI: lines "n share" with the share of its games still
// running after n moves (a game that filled cell (3,12) on move m is over from m on; one that
// reached the move limit runs to the end), for n = 0, each n where the share drops, and
// moveLimit: drawn as steps, the same curve as a line for every n, in a line per game at most.
std::string survivalData(const AiGames& ai, int moveLimit);

}  // namespace cli
