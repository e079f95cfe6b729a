#pragma once
// The names of the eight built-in AIs by number. The game keeps them because every reset
// rebuilds the selector's list from them; the AIs themselves live above, in ai/.
#include <string>
#include <vector>

inline constexpr int AiCount = 8;

// The name of AI `number`, or "-" outside 0..7.
const char* AiName(int number);

// The eight names in number order, for the selector.
std::vector<std::string> aiNameList();
