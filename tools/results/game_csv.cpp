#include "results/game_csv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "play/cli_common.h"
#include "results/csv_row_bounds.h"
#include "results/game_figures.h"
#include "sys/printable_text.h"
#include "sys/spreadsheet_cell.h"
#include "sys/text_lines.h"

namespace cli {

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

namespace {
// Splits one line into fields, undoing csvField(); false for an unclosed quote.
bool splitFields(std::string_view line, std::vector<std::string>& fields) {
  fields.assign(1, "");
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"' && fields.back().empty()) {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return !quoted;
}

// A time as the tool writes it, to the microsecond, in a string as long as the value needs.
std::string milliseconds(double ms) {
  const int length = std::snprintf(nullptr, 0, "%.3f", ms);
  std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.3f", ms);
  text.pop_back();
  return text;
}

// A number of the file: a whole number in the integer columns, a decimal in the time columns
// ("inf" and "nan", which strtod takes too, are no times).
bool parseNumber(const std::string& text, bool decimal, double& value) {
  if (!decimal) {
    const auto n =
        parseInteger(text, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
    value = n ? static_cast<double>(*n) : 0;
    return n.has_value();
  }
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

// A value of the file as a message shows it: a field may be 100 MB of anything.
std::string echoed(std::string_view text) { return "'" + cutPrintable(text, 80) + "'"; }

std::string boundText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// The fields of one row into a game; on failure, `error` names the column and why.
bool parseRow(const std::vector<std::string>& f, CsvGame& row, std::string& error) {
  const auto bad = [&](CsvColumn column, const std::string& why) {
    error = "column " + std::string(CsvColumnNames[column]) + ": " + why;
    return false;
  };
  RowNumbers numbers{};
  for (int c = 0; c < CsvColumnCount; ++c) {
    const GameFigure* figure = figureInColumn(CsvColumn(c));
    if (c == AiNameColumn || (figure && figure->form == CsvForm::Words)) continue;
    const bool decimal = figure && figure->form == CsvForm::Milliseconds;
    if (!parseNumber(f[c], decimal, numbers[c])) return bad(CsvColumn(c), "bad value " + echoed(f[c]));
  }
  for (const RowBound& bound : RowBounds) {
    const double value = numbers[bound.column], highest = bound.highest(numbers);
    if (value < bound.lowest || value > highest)
      return bad(bound.column, echoed(f[bound.column]) + " is outside what a real run gives (" +
                                   boundText(bound.lowest) + " to " + boundText(highest) + "): " + bound.why);
  }
  if (const std::string problem = spreadsheetFormulaProblem(f[AiNameColumn]); !problem.empty())
    return bad(AiNameColumn, "the name " + echoed(f[AiNameColumn]) + " " + problem);
  for (int c = 0; c < CsvColumnCount; ++c) {
    const GameFigure* figure = figureInColumn(CsvColumn(c));
    if (figure && figure->form == CsvForm::Words && f[c] != figure->falseWord && f[c] != figure->trueWord)
      return bad(CsvColumn(c), "bad value " + echoed(f[c]));
  }

  // Within the bounds every figure fits its field.
  const auto whole = [&](CsvColumn c) { return static_cast<int>(numbers[c]); };
  row.ai.id = std::to_string(whole(AiColumn));
  row.ai.name = f[AiNameColumn];
  row.info.seed = static_cast<std::uint32_t>(numbers[SeedColumn]);
  row.info.moveLimit = whole(MoveLimitColumn);
  row.record.game = whole(GameColumn) - 1;
  for (const GameFigure& figure : gameFigures()) {
    if (figure.column == NoCsvColumn) continue;
    const std::string& field = f[figure.column];
    figure.set(row.record, figure.form == CsvForm::Words ? field == figure.trueWord : numbers[figure.column]);
  }
  return true;
}
}  // namespace

std::string csvHeader() {
  std::string header;
  for (const std::string_view name : CsvColumnNames) (header += header.empty() ? "" : ",") += name;
  return header + "\n";
}

// Field by field into a string that grows as needed: no figure, however large, cuts the row.
std::string csvRow(const AiChoice& ai, const RunInfo& info, const GameRecord& r) {
  std::string row;
  for (int c = 0; c < CsvColumnCount; ++c) {
    if (c > 0) row += ',';
    switch (c) {
      case AiColumn: row += csvField(ai.id); continue;
      case AiNameColumn: row += csvField(ai.name); continue;
      case SeedColumn: row += std::to_string(info.seed); continue;
      case GameColumn: row += std::to_string(r.game + 1); continue;
      case MoveLimitColumn: row += std::to_string(info.moveLimit); continue;
    }
    const GameFigure& figure = *figureInColumn(CsvColumn(c));
    const double value = figure.get(r);
    switch (figure.form) {
      case CsvForm::Whole: row += std::to_string(static_cast<long long>(value)); break;
      case CsvForm::Milliseconds: row += milliseconds(value); break;
      case CsvForm::Words: row += value != 0 ? figure.trueWord : figure.falseWord; break;
    }
  }
  return row + "\n";
}

std::string csvRows(const RunResults& results) {
  std::string text;
  const std::size_t games = results.ais.empty() ? 0 : results.ais.front().games.size();
  for (std::size_t g = 0; g < games; ++g) {
    for (const AiGames& ai : results.ais) text += csvRow(ai.ai, results.info, ai.games[g]);
  }
  return text;
}

bool parseGameCsv(std::string_view text, std::vector<CsvGame>& rows, std::string& error) {
  // The lines are read in place: a merge may hold files of hundreds of megabytes.
  std::size_t start = 0;
  const auto nextLine = [&] {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
  };
  // A spreadsheet that saved the file may have put a byte order mark before the header.
  text = withoutByteOrderMark(text);
  const std::string header = csvHeader();
  const std::string_view expected(header.data(), header.size() - 1);
  if (text.empty() || nextLine() != expected) {
    error = "line 1: expected the header '" + std::string(expected) + "'";
    return false;
  }
  std::vector<std::string> fields;
  for (std::size_t i = 1; start < text.size(); ++i) {
    const std::string_view line = nextLine();
    if (line.empty()) continue;
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    if (!splitFields(line, fields) || fields.size() != CsvColumnCount) {
      error = where + "expected " + std::to_string(CsvColumnCount) + " fields";
      return false;
    }
    CsvGame row;
    std::string why;
    if (!parseRow(fields, row, why)) {
      error = where + why;
      return false;
    }
    rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace cli
