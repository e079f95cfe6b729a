#include <iterator>

#include "ai/ais.h"
#include "ai/registry.h"

namespace {
// Indexed by AI number; the names of the same numbers are in registry_names.cpp.
constexpr AiFunction AiFunctionTable[] = {
    AiSearch, AiMaxFire, AiMaxFireAhead, AiRandom, AiSimple, AiTest2, AiDebug, AiOpening,
};
static_assert(std::size(AiFunctionTable) == AiCount, "one function per AI number");
}  // namespace

Move DispatchAi(int number, Board board, NextSequence next) {
  if (number < 0 || number >= AiCount) return NoMove;
  return AiFunctionTable[number](board, next);
}
