#pragma once
// Whether bytes are text that a position file could be: UTF-8 with no control bytes other
// than tab, CR and LF. A replay is never text (its colour bytes are 1..4), so a dropped file
// can be told apart by its content whatever its name.
#include <string_view>

// `cutShort` says that `bytes` are only the start of a longer file, so that a character cut
// at the end still counts as text.
bool isPositionText(std::string_view bytes, bool cutShort = false);
