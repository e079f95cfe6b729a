/*
 * Numbers the AIs in one row, the built-in table first and the external entries after it, and
 * turns a number into a name, a description or a move. External AI n sits at index n -
 * BuiltinAiCount in both entries_ and processes_, so the two deques must grow and empty together.
 * A process is made from its entry on the first decision and kept for later ones.
 */
#include "ai/registry.h"

#include "ai/external/external_ai.h"
#include "ai/external/external_ai_file.h"

namespace {
bool isBuiltin(int number) { return number >= 0 && number < BuiltinAiCount; }

std::vector<std::string> builtinNames() {
  std::vector<std::string> names;
  for (const BuiltinAi& ai : BuiltinAis) names.emplace_back(ai.name);
  return names;
}
}  // namespace

AiRegistry::AiRegistry() = default;
// Defined here, where ExternalAi is a complete type, because destroying the unique_ptrs in
// processes_ needs one.
AiRegistry::~AiRegistry() = default;

int AiRegistry::count() const { return BuiltinAiCount + static_cast<int>(entries_.size()); }

const char* AiRegistry::name(int number) const {
  if (isBuiltin(number)) return BuiltinAis[number].name;
  if (const ExternalAiSpec* entry = external(number)) return entry->name.c_str();
  return "-";
}

std::vector<std::string> AiRegistry::names() const {
  std::vector<std::string> all = builtinNames();
  for (const ExternalAiSpec& entry : entries_) all.push_back(entry.name);
  return all;
}

// Scans upward, so of two AIs with the same name the lower number wins.
int AiRegistry::findByName(std::string_view wanted) const {
  for (int i = 0; i < count(); ++i) {
    if (wanted == name(i)) return i;
  }
  return -1;
}

Decision AiRegistry::decide(int number, Board board, NextSequence next, Console& console) {
  // Counts before the call, so the first run is passed 1.
  if (isBuiltin(number)) return BuiltinAis[number].function(board, next, ++builtinRuns_[number], console);
  const ExternalAiSpec* entry = external(number);
  if (!entry) return NoMove;
  std::unique_ptr<ExternalAi>& process = processes_[number - BuiltinAiCount];
  if (!process) process = std::make_unique<ExternalAi>(*entry);
  const Move answer = process->decide(board, next, console);
  return {answer, process->lastFault()};
}

void AiRegistry::loadExternalFile(const std::string& path, std::vector<std::string>& problems) {
  const std::vector<std::string> builtins = builtinNames();
  NameSet taken(builtins.begin(), builtins.end());
  std::vector<ExternalAiSpec> read;
  readExternalAiFile(path, taken, read, problems);
  entries_.clear();
  // A process left here would answer for whichever new entry took its index.
  processes_.clear();
  for (ExternalAiSpec& entry : read) addExternal(std::move(entry));
}

int AiRegistry::addExternal(ExternalAiSpec entry) {
  if (timeoutOverride_ > 0) entry.timeoutMs = timeoutOverride_;
  entries_.push_back(std::move(entry));
  processes_.emplace_back();
  return count() - 1;
}

const ExternalAiSpec* AiRegistry::external(int number) const {
  const int index = number - BuiltinAiCount;
  if (number < BuiltinAiCount || index >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[index];
}

void AiRegistry::overrideExternalTimeout(int milliseconds) {
  timeoutOverride_ = milliseconds;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].timeoutMs = milliseconds;
    // Dropped so that the next decide() builds the process again from the entry with the new
    // limit.
    processes_[i].reset();
  }
}
