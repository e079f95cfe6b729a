#include "game/ai_names.h"

#include <iterator>

namespace {
// Indexed by AI number; the functions of the same numbers are in dispatch.cpp.
constexpr const char* AiNameTable[] = {
    "AItest",
    "最大点発火（現在手）",
    "最大点発火（2手先）",
    "ランダムに選ぶだけ",
    "シンプル",
    "test2",
    "debug",
    "pm",
};
static_assert(std::size(AiNameTable) == AiCount, "one name per AI number");
}  // namespace

const char* AiName(int number) {
  if (number < 0 || number >= AiCount) return "-";
  return AiNameTable[number];
}

std::vector<std::string> aiNameList() {
  std::vector<std::string> names;
  for (int i = 0; i < AiCount; ++i) names.emplace_back(AiName(i));
  return names;
}
