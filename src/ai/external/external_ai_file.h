#pragma once
// The list of external AIs, ./data/ais.txt: one AI a line,
//
//   NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS] [| OPTION=VALUE ...]
//
// NAME is what the selector shows, PROGRAM and its arguments are split at spaces (double
// quotes keep spaces and '|' inside one argument; \" and \\ inside quotes stand for " and \),
// the optional TIMEOUT_MS is how long one answer may take, and the optional settings give
// the program's options values (words OPTION=VALUE apart by spaces). The two optional fields
// may come in either order: the one with '=' in it is the settings. Blank lines and lines that
// begin with '#' are ignored. A NAME may not begin as a spreadsheet formula does
// (sys/spreadsheet_cell.h): it goes into the CSV of every run of the AI.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ai/external/external_ai_spec.h"

// What a broken line of the file is told it should be.
inline constexpr const char* ExternalAiLineForm =
    "expected NAME | PROGRAM ARGUMENT ... [| TIMEOUT_MS] [| OPTION=VALUE ...]";

// Splits a command into its arguments. False with the reason in `error`.
bool splitCommandLine(std::string_view text, std::vector<std::string>& words, std::string& error);

// A command as the fields of a line after its name give it, "PROGRAM ARGUMENT ... [| OPTION=VALUE
// ...]" (as --ai-cmd takes it). False with the reason in `error`.
bool parseCommandWithSettings(std::string_view text, std::vector<std::string>& command,
                              std::vector<OptionSetting>& settings, std::string& error);

using NameSet = std::unordered_set<std::string>;

// A file of thousands of broken lines (a pasted log, one line copied many times) is told in this
// many lines and a count of the rest, not a screenful per line.
inline constexpr int ReportedBrokenLines = 20;

// Reads the lines of the file text. A broken line adds "FILE: line N: reason" to `problems`
// (the first ReportedBrokenLines of them, then one line that counts the others) and the others
// still load. A name already in `takenNames`, or used by an earlier line, is a broken line too;
// the names read are added to `takenNames`.
void parseExternalAiFile(std::string_view text, const std::string& fileName, NameSet& takenNames,
                         std::vector<ExternalAiSpec>& out, std::vector<std::string>& problems);

// Reads `path` as above. A missing file gives no AIs and no problem; an unreadable one a problem.
void readExternalAiFile(const std::string& path, NameSet& takenNames, std::vector<ExternalAiSpec>& out,
                        std::vector<std::string>& problems);
