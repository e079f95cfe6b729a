#include "play/ai_choice.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_set>

#include "ai/external/external_ai_file.h"
#include "ai/external/external_greeting.h"
#include "ai/external/external_options.h"
#include "ai/registry.h"
#include "sys/printable_text.h"
#include "sys/spreadsheet_cell.h"

namespace cli {

namespace {
bool isWholeNumber(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Tells on standard error, after `who`, the option declarations the greeting had ignored, and
// drops (telling each) the settings of options the program does not declare.
void checkSettings(const std::string& who, const ExternalGreeting& greeting,
                   std::vector<OptionSetting>& settings) {
  for (const std::string& problem : greeting.ignoredDeclarations)
    std::fprintf(stderr, "%s: the program's %s\n", who.c_str(), problem.c_str());
  std::erase_if(settings, [&](const OptionSetting& setting) {
    const bool declared = std::any_of(greeting.options.begin(), greeting.options.end(),
                                      [&](const OptionDeclaration& o) { return o.name == setting.name; });
    if (!declared)
      std::fprintf(stderr, "%s: setting %s=%s ignored: the program declares no option '%s'\n", who.c_str(),
                   setting.name.c_str(), numberText(setting.value).c_str(), setting.name.c_str());
    return !declared;
  });
}

// An AI of the file with settings is started once before the games, as an --ai-cmd is, so that
// a setting its program does not take is told while the console is not yet quiet. A program
// that cannot greet is left to the games, which tell each fault.
void checkFileSettings(AiOptions& ais, int number) {
  const ExternalAiSpec* entry = ais.registry.external(number);
  if (!entry || entry->settings.empty() || !ais.settingsChecked.insert(number).second) return;
  const ExternalGreeting greeting = readExternalGreeting(*entry);
  if (!greeting.ok) return;
  std::vector<OptionSetting> settings = entry->settings;
  checkSettings("AI '" + printableText(entry->name) + "'", greeting, settings);
}

// Starts the program of `entry` once to read the name it gives in its greeting, and names the
// AI so: as printable text, then its settings ("greedy.py risk=0.8"), with " 2", " 3", ...
// after it when another AI has the name already. The reason it cannot be named otherwise.
std::string nameAfterGreeting(const AiRegistry& registry, std::string_view command, ExternalAiSpec& entry) {
  const ExternalGreeting greeting = readExternalGreeting(entry);
  if (!greeting.ok) {
    std::string why = greeting.started ? "the program " + printableText(greeting.fault) +
                                             " (it is started once to read its name)"
                                       : printableText(greeting.fault);
    for (const std::string& line : greeting.errorLines) why += "\n> stderr: " + printableText(line);
    return why;
  }
  const std::string name = printableText(greeting.name);
  const std::string echoed = "'" + cutPrintable(name, 80) + "'";
  if (isWholeNumber(name))
    return "the name " + echoed + " of its greeting is a number, which would read as an AI number";
  if (const std::string problem = spreadsheetFormulaProblem(name); !problem.empty())
    return "the name " + echoed + " of its greeting goes into the CSV, and it " + problem;
  checkSettings("--ai-cmd '" + cutPrintable(command, 80) + "'", greeting, entry.settings);
  const std::string named = entry.settings.empty() ? name : name + " " + settingsText(entry.settings);
  entry.name = named;
  for (int n = 2; registry.findByName(entry.name) >= 0; ++n) entry.name = named + " " + std::to_string(n);
  return "";
}
}  // namespace

bool takeAiOptions(Args& args, AiOptions& out) {
  std::string file = DefaultExternalAiFile;
  bool fileGiven = false;
  int timeout = 0;
  std::vector<std::string_view> commands;
  Args rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view name = args[i];
    if (name != "--ai-file" && name != "--ai-cmd" && name != "--ai-timeout") {
      rest.push_back(name);
      continue;
    }
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "option '%.*s' needs a value\n", static_cast<int>(name.size()), name.data());
      return false;
    }
    const std::string_view value = args[++i];
    if (name == "--ai-file") {
      file = value;
      fileGiven = true;
    } else if (name == "--ai-cmd") {
      commands.push_back(value);
    } else if (const auto ms = parseInteger(value, 1, MaxExternalTimeoutMs)) {
      timeout = static_cast<int>(*ms);
    } else {
      std::fprintf(stderr, "--ai-timeout: expected milliseconds 1..%d, found '%.*s'\n", MaxExternalTimeoutMs,
                   static_cast<int>(value.size()), value.data());
      return false;
    }
  }
  args = rest;

  // Only a name that is not there is "no such file"; one that cannot be looked at (a link loop,
  // a folder without access) is read below, which reports the system's reason.
  std::error_code error;
  if (fileGiven && !std::filesystem::exists(file, error) && !error) {
    std::fprintf(stderr, "%s: no such AI file\n", file.c_str());
    return false;
  }
  std::vector<std::string> problems;
  out.registry.loadExternalFile(file, problems);
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (timeout > 0) out.registry.overrideExternalTimeout(timeout);

  for (const std::string_view command : commands) {
    ExternalAiSpec entry;
    std::string why;
    if (command.find_first_of("\r\n") != std::string_view::npos)
      why = "a command cannot hold a line break";
    else
      parseCommandWithSettings(command, entry.command, entry.settings, why);
    if (why.empty()) {
      if (timeout > 0) entry.timeoutMs = timeout;
      why = nameAfterGreeting(out.registry, command, entry);
    }
    if (!why.empty()) {
      std::fprintf(stderr, "--ai-cmd '%s': %s\n", cutPrintable(command, 80).c_str(), why.c_str());
      return false;
    }
    // The name stands in the CSV and the report; the command, which may hold a path of the
    // author's machine, is told here once.
    std::fprintf(stderr, "--ai-cmd '%s' is named '%s'\n", cutPrintable(command, 80).c_str(), entry.name.c_str());
    out.commandAis.push_back(out.registry.addExternal(std::move(entry)));
    out.settingsChecked.insert(out.commandAis.back());
  }
  return true;
}

AiChoice aiChoiceOf(AiOptions& ais, int number) {
  checkFileSettings(ais, number);
  return {std::to_string(number), ais.registry.name(number), number, &ais.registry};
}

std::optional<AiChoice> parseAiChoice(AiOptions& ais, std::string_view text) {
  const int count = ais.registry.count();
  if (const auto n = parseInteger(text, 0, count - 1)) return aiChoiceOf(ais, static_cast<int>(*n));
  if (const int byName = ais.registry.findByName(text); byName >= 0) return aiChoiceOf(ais, byName);
  std::fprintf(stderr, "expected an AI number 0..%d or an AI name, found '%s'; the AIs are:\n", count - 1,
               cutPrintable(text, 80).c_str());
  for (int i = 0; i < count; ++i) std::fprintf(stderr, "  %d  %s\n", i, printableText(ais.registry.name(i)).c_str());
  return std::nullopt;
}

std::optional<std::vector<AiChoice>> parseAiList(AiOptions& ais, std::string_view text) {
  std::vector<AiChoice> choices;
  std::unordered_set<std::string> listed;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    const auto choice = parseAiChoice(ais, item);
    if (!choice) return std::nullopt;
    if (!listed.insert(choice->id).second) {
      std::fprintf(stderr, "--ai: AI %s (%s) is listed twice\n", choice->id.c_str(),
                   printableText(choice->name).c_str());
      return std::nullopt;
    }
    choices.push_back(*choice);
    if (comma == std::string_view::npos) return choices;
    start = comma + 1;
  }
}

MoveChooser chooserOf(std::shared_ptr<AiPlayer> player, Console& console) {
  return [player, &console](Board board, NextSequence next) { return player->decide(board, next, console); };
}

}  // namespace cli
