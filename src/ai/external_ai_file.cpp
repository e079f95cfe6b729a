/*
 * Reads a list of external AIs, one per line, into entries that can be started. The file is
 * checked for kind and size, loaded whole and cut into lines; a line is split into fields at '|',
 * and its command field into words. A broken line adds a problem with its number and reading goes
 * on, whereas a file that fails its checks yields one problem and no entries. Names taken so far
 * are passed in and extended, so they stay unique across several calls.
 */
#include "ai/external_ai_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
constexpr std::uintmax_t MaxFileBytes = 1 << 20;

// The result is a view into `s`, so it lives only as long as the text behind it.
std::string_view trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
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
    // Inside quotes the character after a backslash is passed over, so \" does not close them.
    // This must agree with splitCommandLine, or a '|' in an argument could be cut differently from
    // how the words are read. Outside quotes a backslash is an ordinary character.
    if (line[i] == '\\' && quoted && i + 1 < line.size()) {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '|' && !quoted) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  // The rest after the last '|' is a field even when empty: "a | b |" has three fields and fails
  // for its empty time limit.
  fields.push_back(line.substr(start));
  return fields;
}

// Digits only: "12" counts as a number, "-1" and "12a" do not.
bool isWholeNumber(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One line into `entry`; the reason it is broken otherwise.
std::string parseLine(std::string_view line, const std::vector<std::string>& takenNames,
                      ExternalAiSpec& entry) {
  const std::vector<std::string_view> fields = splitFields(line);
  if (fields.size() < 2 || fields.size() > 3) return "expected NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS]";
  entry.name = trimmed(fields[0]);
  if (entry.name.empty()) return "the name before '|' is empty";
  if (isWholeNumber(entry.name))
    return "the name '" + entry.name + "' is a number, which would read as an AI number";
  if (std::find(takenNames.begin(), takenNames.end(), entry.name) != takenNames.end())
    return "the name '" + entry.name + "' is already taken by another AI";
  std::string error;
  // The field goes in untrimmed, since blanks around words are skipped there.
  if (!splitCommandLine(fields[1], entry.command, error)) return error;
  if (entry.command.empty()) return "no program after the name";
  if (fields.size() == 3) {
    const std::string_view text = trimmed(fields[2]);
    int ms = 0;
    // from_chars stops at the first character that does not fit, so "2000ms" is caught by
    // comparing `rest` with the end.
    const auto [rest, status] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (text.empty() || status != std::errc() || rest != text.data() + text.size() || ms < 1 ||
        ms > MaxExternalTimeoutMs)
      return "expected a time limit of 1.." + std::to_string(MaxExternalTimeoutMs) + " ms, found '" +
             std::string(text) + "'";
    // With only two fields the limit keeps the default of ExternalAiSpec.
    entry.timeoutMs = ms;
  }
  return "";
}
}  // namespace

// Quotes may open and close within a word: run "a b"c gives the words run and a bc. On failure
// `words` still holds those finished before the open quote.
bool splitCommandLine(std::string_view text, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::string word;
  // Kept apart from `word` so that "" yields an empty argument instead of vanishing.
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
  // The last word has no blank after it to push it out.
  if (inWord) words.push_back(word);
  return true;
}

void parseExternalAiFile(std::string_view text, const std::string& fileName,
                         std::vector<std::string>& takenNames, std::vector<ExternalAiSpec>& out,
                         std::vector<std::string>& problems) {
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // After a last line without a line feed this is one past the size, which ends the loop; a line
    // feed at the very end starts no further line.
    start = end + 1;
    // Counted before blank lines and comments are skipped, so the number in a problem matches the
    // file.
    ++lineNumber;
    // trimmed leaves a carriage return alone, and it would otherwise end up in the last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    ExternalAiSpec entry;
    const std::string problem = parseLine(content, takenNames, entry);
    if (!problem.empty()) {
      problems.push_back(fileName + ": line " + std::to_string(lineNumber) + ": " + problem);
      continue;
    }
    // The name is copied before the entry is moved from; the other way round it could be empty.
    takenNames.push_back(entry.name);
    out.push_back(std::move(entry));
  }
}

void readExternalAiFile(const std::string& path, std::vector<std::string>& takenNames,
                        std::vector<ExternalAiSpec>& out, std::vector<std::string>& problems) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // A missing file is no problem and adds none. This comes before the test of `ec`, which may be
  // set for a missing path too.
  if (status.type() == std::filesystem::file_type::not_found) return;
  if (ec || !std::filesystem::is_regular_file(status)) {
    problems.push_back(path + ": not a regular file, no external AIs read");
    return;
  }
  // On failure file_size returns the largest uintmax_t, so an unknown size is refused as well.
  if (std::filesystem::file_size(path, ec) > MaxFileBytes || ec) {
    problems.push_back(path + ": larger than " + std::to_string(MaxFileBytes) +
                       " bytes, no external AIs read");
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened shows up here. An empty one sets the fail bit of `text`, not
  // of `in`, and goes on as empty text.
  if (!in && !in.eof()) {
    problems.push_back(path + ": cannot be read, no external AIs read");
    return;
  }
  parseExternalAiFile(text.str(), path, takenNames, out, problems);
}
