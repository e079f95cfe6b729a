#include "game/ai_names.h"

namespace {
AiNameSource nameSource = nullptr;  // constant-initialised, so set safely from any static start
}  // namespace

void setAiNameSource(AiNameSource source) { nameSource = source; }

std::vector<std::string> currentAiNames() { return nameSource ? nameSource() : std::vector<std::string>{}; }
