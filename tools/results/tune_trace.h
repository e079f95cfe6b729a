#pragma once
// The trace of a tune run as CSV, a row per iteration: the values it started from, its two
// probes, how they did on their games and the values it stepped to, every value written so
// that it reads back as the same number. --resume reads a trace back and goes on after its
// last row.
#include <string>
#include <string_view>
#include <vector>

#include "play/tune.h"

namespace cli {

std::string tuneTraceHeader(const std::vector<TuneParam>& params);
std::string tuneTraceRow(const TuneIteration& it);

// The iterations of a trace written for `params`; on failure `error` says which line and why.
// A last row without its line end, cut short by a stop, is left out.
bool parseTuneTrace(std::string_view text, const std::vector<TuneParam>& params, std::vector<TuneIteration>& rows,
                    std::string& error);

}  // namespace cli
