/*
 * Writes tune iterations as CSV rows and reads them back into the same structures.
 * tuneTraceHeader, tuneTraceRow and parseTuneTrace share one column order, so a change to one must
 * be made in all three. The parser builds the header anew from the given options and compares it
 * with the text, which ties a trace to the same options in the same order. Numbers pass through
 * exact on the way out and number on the way in, so values survive the round trip unchanged.
 */
#include "results/tune_trace.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sys/printable_text.h"

namespace cli {

namespace {
// The shortest text that reads back as exactly `x`.
std::string exact(double x) {
  char text[40];
  // Tries one digit more each time until the text reads back equal: 0.25 gives 0.2 first, then
  // 0.25. Seventeen digits are enough for every finite double, so the loop needs no fallback.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, x);
    if (std::strtod(text, nullptr) == x) break;
  }
  return text;
}

void addValues(std::string& row, const std::vector<double>& values) {
  for (const double v : values) (row += ',') += exact(v);
}

// Empty fields are kept: "a,,b" gives three, and an empty line gives one. The views point into the
// caller's text and must not outlive it.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

bool number(std::string_view text, double& value) {
  // strtod needs a terminated string, which a view into a line is not. The end check turns down
  // trailing characters, as in "1x", and isfinite turns down inf and nan.
  const std::string s(text);
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(value);
}
}  // namespace

std::string tuneTraceHeader(const std::vector<TuneParam>& params) {
  std::string header = "iteration,games_seed";
  // The suffix is the outer loop, so columns are grouped by kind: for options a and b they run a,
  // b, a_plus, b_plus, a_minus, b_minus.
  for (const char* suffix : {"", "_plus", "_minus"}) {
    for (const TuneParam& p : params) header += "," + p.option + suffix;
  }
  header += ",plus_wins,minus_wins,ties,plus_score,minus_score,difference";
  for (const TuneParam& p : params) header += "," + p.option + "_next";
  return header + "\n";
}

std::string tuneTraceRow(const TuneIteration& it) {
  std::string row = std::to_string(it.k) + "," + std::to_string(it.gamesSeed);
  addValues(row, it.values);
  addValues(row, it.plus);
  addValues(row, it.minus);
  row += "," + std::to_string(it.plusWins) + "," + std::to_string(it.minusWins) + "," + std::to_string(it.ties) +
         "," + std::to_string(it.plusScore) + "," + std::to_string(it.minusScore) + "," + exact(it.difference);
  addValues(row, it.next);
  return row + "\n";
}

bool parseTuneTrace(std::string_view text, const std::vector<TuneParam>& params, std::vector<TuneIteration>& rows,
                    std::string& error) {
  const std::string header = tuneTraceHeader(params);
  if (text.substr(0, header.size()) != header) {
    error = "line 1: expected the header '" + header.substr(0, header.size() - 1) + "' (the same --param options)";
    return false;
  }
  const std::size_t n = params.size();
  // Two leading columns, four groups of n and six results. With n = 2 that is 16: values at 2,
  // plus at 4, minus at 6, results from 8 to 13 and next at 14.
  const std::size_t columns = 2 + 4 * n + 6;
  std::size_t start = header.size();
  // Blank lines are skipped but still counted, so the number in an error matches the line in the
  // file.
  for (int line = 2; start < text.size(); ++line) {
    const std::size_t end = text.find('\n', start);
    // A last row without its line end was cut short when the run stopped: it goes again.
    if (end == std::string_view::npos) break;
    const std::string_view content = text.substr(start, end - start);
    start = end + 1;
    if (content.empty()) continue;
    const std::string where = "line " + std::to_string(line) + ": ";
    const std::vector<std::string_view> f = fieldsOf(content);
    std::vector<double> v(f.size());
    bool good = f.size() == columns;
    for (std::size_t i = 0; good && i < f.size(); ++i) good = number(f[i], v[i]);
    if (!good) {
      error = where + "expected " + std::to_string(columns) + " numbers, found '" + cutPrintable(content, 80) + "'";
      return false;
    }
    TuneIteration it;
    it.k = static_cast<int>(v[0]);
    // Rows must be numbered 0, 1, 2 without gaps, which also means that rows has to be empty on
    // entry. The second test turns down a fraction such as 1.5, which the cast would cut to 1.
    if (it.k != static_cast<int>(rows.size()) || v[0] != it.k) {
      error = where + "expected iteration " + std::to_string(rows.size());
      return false;
    }
    it.gamesSeed = static_cast<std::uint32_t>(v[1]);
    const auto take = [&](std::size_t from) { return std::vector<double>(v.begin() + from, v.begin() + from + n); };
    it.values = take(2);
    it.plus = take(2 + n);
    it.minus = take(2 + 2 * n);
    it.plusWins = static_cast<int>(v[2 + 3 * n]);
    it.minusWins = static_cast<int>(v[3 + 3 * n]);
    it.ties = static_cast<int>(v[4 + 3 * n]);
    it.plusScore = static_cast<long long>(v[5 + 3 * n]);
    it.minusScore = static_cast<long long>(v[6 + 3 * n]);
    it.difference = v[7 + 3 * n];
    it.next = take(8 + 3 * n);
    rows.push_back(std::move(it));
  }
  return true;
}

}  // namespace cli
