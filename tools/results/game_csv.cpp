#include "results/game_csv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <type_traits>

#include "play/cli_common.h"
#include "sys/text_lines.h"

namespace cli {

namespace {
constexpr std::string_view Header =
    "ai,ai_name,seed,game,moves,total_score,longest_chain,chains_fired,ended_by,rebuilds_differently,"
    "decision_ms_median,decision_ms_max,move_limit";
constexpr const char* ColumnNames[] = {"ai",
                                       "ai_name",
                                       "seed",
                                       "game",
                                       "moves",
                                       "total_score",
                                       "longest_chain",
                                       "chains_fired",
                                       "ended_by",
                                       "rebuilds_differently",
                                       "decision_ms_median",
                                       "decision_ms_max",
                                       "move_limit"};
constexpr std::size_t Columns = std::size(ColumnNames);

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a line break.
std::string field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// Splits one line into fields, undoing field(); false for an unclosed quote.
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

// A time as the tool writes it: "inf" and "nan", which strtod takes too, are no times.
bool parseDecimal(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value) && value >= 0;
}

// The fields of one row into a game; the index of the first bad field otherwise, or -1.
int parseRow(const std::vector<std::string>& f, CsvGame& row) {
  const auto integer = [](const std::string& text, long long max, auto& out) {
    const auto n = parseInteger(text, 0, max);
    if (n) out = static_cast<std::remove_reference_t<decltype(out)>>(*n);
    return n.has_value();
  };
  row.ai.id = f[0];
  row.ai.name = f[1];
  if (row.ai.id.empty()) return 0;
  if (!integer(f[2], 0xFFFFFFFFLL, row.info.seed)) return 2;
  if (!integer(f[3], 1'000'000, row.record.game) || row.record.game < 1) return 3;
  --row.record.game;
  if (!integer(f[4], 1'000'000, row.record.moves)) return 4;
  if (!integer(f[5], 0x7FFFFFFF, row.record.totalScore)) return 5;
  if (!integer(f[6], 1'000'000, row.record.longestChain)) return 6;
  if (!integer(f[7], 1'000'000, row.record.chainsFired)) return 7;
  if (f[8] != "full" && f[8] != "moves") return 8;
  row.record.toppedOut = f[8] == "full";
  if (f[9] != "0" && f[9] != "1") return 9;
  row.record.rebuildsDifferently = f[9] == "1";
  if (!parseDecimal(f[10], row.record.decisionMedianMs)) return 10;
  if (!parseDecimal(f[11], row.record.decisionMaxMs)) return 11;
  if (!integer(f[12], 1'000'000, row.info.moveLimit) || row.info.moveLimit < 1) return 12;
  return -1;
}
}  // namespace

std::string csvHeader() { return std::string(Header) + "\n"; }

std::string csvRow(const AiChoice& ai, const RunInfo& info, const GameRecord& r) {
  char figures[256];
  std::snprintf(figures, sizeof figures, "%u,%d,%d,%d,%d,%d,%s,%d,%.3f,%.3f,%d\n", info.seed, r.game + 1,
                r.moves, r.totalScore, r.longestChain, r.chainsFired, r.toppedOut ? "full" : "moves",
                r.rebuildsDifferently ? 1 : 0, r.decisionMedianMs, r.decisionMaxMs, info.moveLimit);
  return field(ai.id) + "," + field(ai.name) + "," + figures;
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
  if (text.empty() || nextLine() != Header) {
    error = "line 1: expected the header '" + std::string(Header) + "'";
    return false;
  }
  std::vector<std::string> fields;
  for (std::size_t i = 1; start < text.size(); ++i) {
    const std::string_view line = nextLine();
    if (line.empty()) continue;
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    if (!splitFields(line, fields) || fields.size() != Columns) {
      error = where + "expected " + std::to_string(Columns) + " fields";
      return false;
    }
    CsvGame row;
    if (const int bad = parseRow(fields, row); bad >= 0) {
      error = where + "column " + ColumnNames[bad] + ": bad value '" + fields[bad] + "'";
      return false;
    }
    rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace cli
