/*
 * Maps AI numbers to names through a fixed table whose positions are the numbers, answering "-"
 * for a number outside it.
 */
#include <array>

#include "ai/registry.h"

namespace {
constexpr std::array<const char*, AiCount> AiNameTable{
    "AItest", "最大点発火（現在手）", "最大点発火（2手先）", "ランダムに選ぶだけ",
    "シンプル", "test2", "debug", "pm",
};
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
