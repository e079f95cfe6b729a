#pragma once
// The AI registry. The built-in AIs of builtin_ais.inc come first, numbered from 0 in table
// order; the external AIs (programs that speak the line protocol of external_protocol.h,
// listed in ./data/ais.txt or added by a tool) follow in the order they were listed. The
// selector, the C key and tokokupuro-cli all use these numbers.
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "ai/builtin/ais.h"
#include "ai/decision.h"
#include "ai/external/external_ai_spec.h"

// Every built-in AI: its own copies of the board and of the sequence rotated so that pair 0
// is the current pair; returns a placement, or (-1, -1) for none.
using AiFunction = Move (*)(Board board, NextSequence next);

struct BuiltinAi {
  const char* name;
  AiFunction function;
};

inline constexpr BuiltinAi BuiltinAis[] = {
#define BUILTIN_AI(name, function) {name, function},
#include "ai/builtin/builtin_ais.inc"
#undef BUILTIN_AI
};
inline constexpr int BuiltinAiCount = static_cast<int>(std::size(BuiltinAis));

// Built-in and external AIs together. The first call of any function below that needs the
// external AIs reads ./data/ais.txt, unless loadExternalAiFile chose another file before.
int aiCount();

// The name of AI `number`, or "-" for a number that is no AI.
const char* AiName(int number);

// Every name in number order, for the selector.
std::vector<std::string> aiNameList();

// The number of the AI called `name` (built-in or external), or -1.
int findAiByName(std::string_view name);

// Runs AI `number` on the two copies; (-1, -1) without calling anything for a number that
// is no AI. An external AI answers through the process the registry keeps for it.
Move DispatchAi(int number, Board board, NextSequence next);

// The same run with the fault, if any, that cost an external AI its answer.
Decision decideAi(int number, Board board, NextSequence next);

// --- external AIs --------------------------------------------------------------------------
inline constexpr const char* DefaultExternalAiFile = "data/ais.txt";

// Reads the external AIs from `path` (replacing any read before; a missing file gives none).
// Each broken line, and an unreadable file, adds a message to `problems` and the other lines
// still load.
void loadExternalAiFile(const std::string& path, std::vector<std::string>& problems);

// Adds one external AI after the others and returns its number. The same program at other
// values of its options is one more entry: copy its entry, give it a name of its own and the
// settings to try, and add it, e.g.
//   ExternalAiSpec risky = *externalAiSpec(n);
//   risky.name += " risk=0.8";
//   risky.settings = {{"risk", 0.8}};
//   const int riskyNumber = addExternalAi(risky);
// Names are not checked here: a caller that adds one an AI has already should number it.
int addExternalAi(ExternalAiSpec entry);

// The description of external AI `number`, or nullptr for a built-in AI or no AI.
const ExternalAiSpec* externalAiSpec(int number);

// Gives every external AI, those listed already and those added later, this time limit.
void overrideExternalTimeout(int milliseconds);
