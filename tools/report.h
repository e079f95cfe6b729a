#pragma once
// The HTML report of a comparison: one self-contained file with the summary tables and four
// plots drawn by gnuplot as SVG and embedded, so it opens offline and fetches nothing.
#include <string>

#include "run_results.h"

namespace cli {

// Whether gnuplot can be run; otherwise `why` says what to install.
bool gnuplotAvailable(std::string& why);

// The whole report, or false with `error` set when a plot could not be drawn.
bool buildReport(const RunResults& results, std::string& html, std::string& error);

}  // namespace cli
