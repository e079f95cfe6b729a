#pragma once
// The HTML page of a tune run: each option's path over the iterations, with the two probes
// around it, and the running result of the + probes against the - probes.
#include <string>
#include <vector>

#include "play/ai_choice.h"
#include "play/tune.h"

namespace cli {

// The whole page, or false with `error` set when a plot could not be drawn.
bool buildTuneReport(const TunePlan& plan, const AiChoice& ai, const std::vector<TuneIteration>& trace,
                     std::string& html, std::string& error);

}  // namespace cli
