/*
 * Judges a name by its first byte alone and returns a phrase with no subject, or an empty string
 * when nothing is wrong.
 */
#include "sys/spreadsheet_cell.h"

std::string spreadsheetFormulaProblem(std::string_view name) {
  // front() on an empty view is undefined, so this test comes first.
  if (name.empty()) return "";
  const char first = name.front();
  const std::string start = first == '\t'   ? "a tab"
                            : first == '\r' ? "a carriage return"
                            : std::string_view("=+-@").find(first) != std::string_view::npos
                                ? "'" + std::string(1, first) + "'"
                                : "";
  if (start.empty()) return "";
  return "begins with " + start + ", which a spreadsheet opening the CSV of a run would take for a formula";
}
