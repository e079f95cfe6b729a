#pragma once
// The outputs of one run must have names of their own: two of them at one name leave only the
// one written last (with --overwrite, a replay replaced by the CSV). Checked before any game.
#include <string>
#include <vector>

namespace cli {

// Whether two paths name one file, as far as their spelling tells (links are not followed).
bool sameName(const std::string& a, const std::string& b);

// True when the file of `option` (--csv, --report) is one of the run's replays; prints which
// on standard error.
bool namesAReplay(const std::string& path, const char* option, const std::vector<std::string>& replayPaths);

}  // namespace cli
