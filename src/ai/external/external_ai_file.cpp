/*
 * Turns the text of a list of programs into ExternalAiSpec records, one for each good line, and
 * into messages about the broken ones. Lines go through parseLine(), which cuts them at '|' and
 * gives the fields to their own parsers. The inner parsers return the reason as a string, empty on
 * success, while the functions for outside callers fill `error` or `problems`. Splitting works on
 * views into the text, but the records own their strings, so the text may go once parsing is done.
 * A command given without a name uses the same splitters.
 */
#include "ai/external/external_ai_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "ai/external/external_options.h"
#include "sys/input_file.h"
#include "sys/printable_text.h"
#include "sys/spreadsheet_cell.h"
#include "sys/text_lines.h"

namespace {
// Cuts spaces and tabs only, and returns a view into `s`.
std::string_view trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  // Without this return a blank text would reach substr() with npos as its start, which throws.
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The fields of a line between '|' signs that stand outside double quotes.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Inside quotes a backslash takes the next character with it, so the quote in \" does not end
    // the quoted part. This has to agree with splitCommandLine() on where quotes end, or a '|'
    // could cut an argument in two.
    if (line[i] == '\\' && quoted && i + 1 < line.size()) {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '|' && !quoted) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  // What follows the last '|' is a field even when empty, so the result holds at least one. An
  // unclosed quote swallows later '|' signs: A | "x | 200 gives two fields, and splitCommandLine()
  // then reports the quote.
  fields.push_back(line.substr(start));
  return fields;
}

// Digits alone count: "12" is a whole number here, while "-5", "1.5" and an empty text are not.
bool isWholeNumber(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A value of the file as a message shows it: a line may be 256 KiB of anything.
std::string echoed(std::string_view text) { return "'" + cutPrintable(text, 80) + "'"; }

std::string parseTimeLimit(std::string_view text, int& ms) {
  // from_chars stops at the first character outside the number, so the comparison with the end is
  // what refuses "500ms"; a number too big for an int shows in the status. `ms` may already hold a
  // refused value such as 0, so the caller has to drop the record on a problem.
  const auto [rest, status] = std::from_chars(text.data(), text.data() + text.size(), ms);
  if (text.empty() || status != std::errc() || rest != text.data() + text.size() || ms < 1 ||
      ms > MaxExternalTimeoutMs)
    return "expected a time limit of 1.." + std::to_string(MaxExternalTimeoutMs) + " ms, found " +
           echoed(text);
  return "";
}

std::string parseSettingsField(std::string_view text, std::vector<OptionSetting>& settings) {
  std::string error;
  if (!parseSettings(text, settings, error)) return "settings " + echoed(text) + ": " + error;
  return "";
}

// One line into `entry`; the reason it is broken otherwise. After the program come at most a
// time limit and a field of settings, in either order: a field with '=' in it is settings.
std::string parseLine(std::string_view line, const NameSet& takenNames, ExternalAiSpec& entry) {
  const std::vector<std::string_view> fields = splitFields(line);
  if (fields.size() < 2 || fields.size() > 4) return ExternalAiLineForm;
  entry.name = trimmed(fields[0]);
  if (entry.name.empty()) return "the name before '|' is empty";
  if (isWholeNumber(entry.name))
    return "the name " + echoed(entry.name) + " is a number, which would read as an AI number";
  if (const std::string problem = spreadsheetFormulaProblem(entry.name); !problem.empty())
    return "the name " + echoed(entry.name) + " " + problem;
  if (takenNames.contains(entry.name))
    return "the name " + echoed(entry.name) + " is already taken by another AI";
  std::string error;
  if (!splitCommandLine(fields[1], entry.command, error)) return error;
  if (entry.command.empty()) return "no program after the name";
  bool timeGiven = false, settingsGiven = false;
  for (std::size_t i = 2; i < fields.size(); ++i) {
    const std::string_view text = trimmed(fields[i]);
    const bool isSettings = text.find('=') != std::string_view::npos;
    // The reference picks the flag for this field's kind, so a second field of the same kind is
    // refused. An empty field has no '=', so it is taken for a time limit and refused there.
    bool& given = isSettings ? settingsGiven : timeGiven;
    if (given) return ExternalAiLineForm;
    given = true;
    const std::string problem =
        isSettings ? parseSettingsField(text, entry.settings) : parseTimeLimit(text, entry.timeoutMs);
    if (!problem.empty()) return problem;
  }
  return "";
}
}  // namespace

// Quotes may open and close in mid-word: run a"b c" "" gives run, ab c and an empty argument.
// Blank text succeeds with no words, so callers test for a missing program themselves. After a
// failure `words` may hold those before the open quote.
bool splitCommandLine(std::string_view text, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
        word += text[++i];
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      // Kept apart from `word` being empty, because a pair of quotes with nothing between them is
      // an argument too.
      inWord = true;
      if (c == '"')
        quoted = true;
      else
        word += c;
    }
  }
  if (quoted) {
    error = "a double quote is not closed";
    return false;
  }
  if (inWord) words.push_back(word);
  return true;
}

bool parseCommandWithSettings(std::string_view text, std::vector<std::string>& command,
                              std::vector<OptionSetting>& settings, std::string& error) {
  const std::vector<std::string_view> fields = splitFields(text);
  settings.clear();
  if (fields.size() > 2) {
    error = "expected \"PROGRAM ARGUMENT ... [| OPTION=VALUE ...]\"";
    return false;
  }
  // The second field goes to the settings parser without the '=' test of parseLine(). It is read
  // before the command, so when both are broken the settings are what is reported.
  if (fields.size() == 2) {
    error = parseSettingsField(trimmed(fields[1]), settings);
    if (!error.empty()) return false;
  }
  if (!splitCommandLine(fields[0], command, error)) return false;
  if (command.empty()) {
    error = "no program given";
    return false;
  }
  return true;
}

void parseExternalAiFile(std::string_view text, const std::string& fileName, NameSet& takenNames,
                         std::vector<ExternalAiSpec>& out, std::vector<std::string>& problems) {
  const std::string shownName = printableText(fileName);
  TextLines lines(text);
  std::string_view line;
  int broken = 0;
  while (lines.next(line)) {
    const int lineNumber = lines.number();
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    // A new record for each line, as parseLine() may leave a broken one half filled.
    ExternalAiSpec entry;
    const std::string problem = parseLine(content, takenNames, entry);
    if (!problem.empty()) {
      if (++broken <= ReportedBrokenLines)
        problems.push_back(shownName + ": line " + std::to_string(lineNumber) + ": " + problem);
      continue;
    }
    // Has to come before the move, which takes the name out of `entry`. Broken lines do not get
    // here, so they reserve no name and a later good line can still use it.
    takenNames.insert(entry.name);
    out.push_back(std::move(entry));
  }
  if (broken > ReportedBrokenLines) {
    // With 23 broken lines, 20 have been told one by one and this line counts the other 3.
    const int more = broken - ReportedBrokenLines;
    problems.push_back(shownName + ": " + std::to_string(more) + " more broken line" +
                       (more == 1 ? "" : "s") + " not shown");
  }
}

void readExternalAiFile(const std::string& path, NameSet& takenNames, std::vector<ExternalAiSpec>& out,
                        std::vector<std::string>& problems) {
  const InputFile file = readInputFile(path, TextFileLimit, PastLimit::Refuse);
  // No list is the ordinary case; anything else at the name that cannot be read is worth a line.
  if (file.error.problem == FileProblem::CannotOpen && file.error.systemError == ENOENT) return;
  if (file.error) {
    problems.push_back(printableText(path) + ": " + describeInEnglish(file.error) + ", no external AIs read");
    return;
  }
  parseExternalAiFile(file.bytes, path, takenNames, out, problems);
}
