#pragma once
#include <string>
#include <vector>

namespace kit::detail {

// Font files to try for the 16-pixel text, best first: IPA Gothic under its usual family
// names, then any outline font that covers Japanese. Empty when there is none.
std::vector<std::string> japaneseFontCandidates();

}  // namespace kit::detail
