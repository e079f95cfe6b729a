#pragma once
// The AI registry. The built-in AIs of builtin_ais.inc come first, numbered from 0 in table
// order; the external AIs (programs that speak the line protocol of external_protocol.h,
// listed in ./data/ais.txt or added by a tool) follow in the order they were listed. The
// selector, the C key and tokokupuro-cli all use these numbers.
#include <array>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ai/builtin/ais.h"
#include "ai/decision.h"
#include "ai/external/external_ai_spec.h"
#include "sys/console.h"

class ExternalAi;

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

// The AIs a program offers: the built-in ones, then the external ones it was given. `main` of
// the window and of tokokupuro-cli each builds one and hands it to what asks AIs for moves.
class AiRegistry {
 public:
  AiRegistry();
  AiRegistry(const AiRegistry&) = delete;
  AiRegistry& operator=(const AiRegistry&) = delete;
  ~AiRegistry();

  // Built-in and external AIs together.
  int count() const;

  // The name of AI `number`, or "-" for a number that is no AI.
  const char* name(int number) const;

  // Every name in number order, for the selector.
  std::vector<std::string> names() const;

  // The number of the AI called `name` (built-in or external), or -1.
  int findByName(std::string_view name) const;

  // Runs AI `number` on the two copies, its lines going to `console`; (-1, -1) without calling
  // anything for a number that is no AI. An external AI answers through the one process this registry keeps
  // for it, with the fault, if any, that cost it its answer.
  Decision decide(int number, Board board, NextSequence next, Console& console);

  // Reads the external AIs from `path` (replacing any read before; a missing file gives none).
  // Each broken line, and an unreadable file, adds a message to `problems` and the other lines
  // still load.
  void loadExternalFile(const std::string& path, std::vector<std::string>& problems);

  // Adds one external AI after the others and returns its number. The same program at other
  // values of its options is one more entry: copy its entry, give it a name of its own and the
  // settings to try, and add it, e.g.
  //   ExternalAiSpec risky = *registry.external(n);
  //   risky.name += " risk=0.8";
  //   risky.settings = {{"risk", 0.8}};
  //   const int riskyNumber = registry.addExternal(risky);
  // Names are not checked here: a caller that adds one an AI has already should number it.
  int addExternal(ExternalAiSpec entry);

  // The description of external AI `number`, or nullptr for a built-in AI or no AI.
  const ExternalAiSpec* external(int number) const;

  // Gives every external AI, those listed already and those added later, this time limit.
  void overrideExternalTimeout(int milliseconds);

 private:
  int timeoutOverride_ = 0;
  std::array<int, BuiltinAiCount> builtinRuns_{};  // each built-in AI's runs through decide()
  // A deque, so that the names handed out by name() stay where they are when AIs are added.
  std::deque<ExternalAiSpec> entries_;
  // The process of each external AI for decide(), started on its first decision.
  std::deque<std::unique_ptr<ExternalAi>> processes_;
};

inline constexpr const char* DefaultExternalAiFile = "data/ais.txt";
