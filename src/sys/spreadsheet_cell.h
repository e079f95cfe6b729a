#pragma once
// Names that end up in a CSV cell (an AI's name in the results of a run). A spreadsheet that
// opens the file runs a cell that begins with '=', '+', '-' or '@' as a formula, and some skip a
// leading tab or carriage return before looking; quoting the cell does not stop it. So such a
// name is refused wherever a name is given, rather than changed on its way into the file.
#include <string>
#include <string_view>

// Why `name` cannot stand in a CSV cell ("begins with '=', ..."), or "" when it can.
std::string spreadsheetFormulaProblem(std::string_view name);
