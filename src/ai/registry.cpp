#include "ai/registry.h"

#include <deque>
#include <memory>

#include "ai/external/external_ai.h"
#include "ai/external/external_ai_file.h"
#include "sys/console.h"
#include "game/ai_names.h"

namespace {
struct Externals {
  bool loaded = false;
  int timeoutOverride = 0;
  // A deque, so that the names handed out by AiName stay where they are when AIs are added.
  std::deque<ExternalAiSpec> entries;
  // The process of each external AI for DispatchAi, started on its first decision.
  std::deque<std::unique_ptr<ExternalAi>> processes;
};

Externals& rawExternals() {
  static Externals externals;
  return externals;
}

std::vector<std::string> builtinNames() {
  std::vector<std::string> names;
  for (const BuiltinAi& ai : BuiltinAis) names.emplace_back(ai.name);
  return names;
}

void replaceExternals(std::vector<ExternalAiSpec> entries) {
  Externals& e = rawExternals();
  e.loaded = true;
  e.entries.clear();
  e.processes.clear();
  for (ExternalAiSpec& entry : entries) {
    if (e.timeoutOverride > 0) entry.timeoutMs = e.timeoutOverride;
    e.entries.push_back(std::move(entry));
    e.processes.emplace_back();
  }
}

// The external AIs, read from the default file on first use; its problems go to the console.
Externals& externals() {
  Externals& e = rawExternals();
  if (!e.loaded) {
    std::vector<std::string> problems;
    loadExternalAiFile(DefaultExternalAiFile, problems);
    for (const std::string& p : problems) consolePrintf("> %s\n", p.c_str());
  }
  return e;
}

bool isBuiltin(int number) { return number >= 0 && number < BuiltinAiCount; }
}  // namespace

int aiCount() { return BuiltinAiCount + static_cast<int>(externals().entries.size()); }

const char* AiName(int number) {
  if (isBuiltin(number)) return BuiltinAis[number].name;
  if (const ExternalAiSpec* entry = externalAiSpec(number)) return entry->name.c_str();
  return "-";
}

std::vector<std::string> aiNameList() {
  std::vector<std::string> names = builtinNames();
  for (const ExternalAiSpec& entry : externals().entries) names.push_back(entry.name);
  return names;
}

namespace {
// Every game reset asks the game layer for the selector's names; these are the registry's.
[[maybe_unused]] const bool namesHandedToTheGame = (setAiNameSource(&aiNameList), true);
}  // namespace

int findAiByName(std::string_view name) {
  const int count = aiCount();
  for (int i = 0; i < count; ++i) {
    if (name == AiName(i)) return i;
  }
  return -1;
}

Move DispatchAi(int number, Board board, NextSequence next) { return decideAi(number, board, next).move; }

Decision decideAi(int number, Board board, NextSequence next) {
  if (isBuiltin(number)) return BuiltinAis[number].function(board, next);
  const ExternalAiSpec* entry = externalAiSpec(number);
  if (!entry) return NoMove;
  std::unique_ptr<ExternalAi>& process = externals().processes[number - BuiltinAiCount];
  if (!process) process = std::make_unique<ExternalAi>(*entry);
  const Move answer = process->decide(board, next);
  return {answer, process->lastFault()};
}

void loadExternalAiFile(const std::string& path, std::vector<std::string>& problems) {
  const std::vector<std::string> builtins = builtinNames();
  NameSet taken(builtins.begin(), builtins.end());
  std::vector<ExternalAiSpec> entries;
  readExternalAiFile(path, taken, entries, problems);
  replaceExternals(std::move(entries));
}

int addExternalAi(ExternalAiSpec entry) {
  Externals& e = externals();
  if (e.timeoutOverride > 0) entry.timeoutMs = e.timeoutOverride;
  e.entries.push_back(std::move(entry));
  e.processes.emplace_back();
  return BuiltinAiCount + static_cast<int>(e.entries.size()) - 1;
}

const ExternalAiSpec* externalAiSpec(int number) {
  const Externals& e = externals();
  const int index = number - BuiltinAiCount;
  if (number < BuiltinAiCount || index >= static_cast<int>(e.entries.size())) return nullptr;
  return &e.entries[index];
}

void overrideExternalTimeout(int milliseconds) {
  Externals& e = rawExternals();
  e.timeoutOverride = milliseconds;
  for (std::size_t i = 0; i < e.entries.size(); ++i) {
    e.entries[i].timeoutMs = milliseconds;
    e.processes[i].reset();
  }
}
