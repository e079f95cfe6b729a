/*
 * Works out a figure's statistics over one AI's games and writes them into text templates. sumUp
 * first scans the figure's own templates to learn which statistics they name, and filledIn later
 * walks a template with the same reader to put the values in. The sums therefore belong to the
 * figure they were made for: a statistic its templates don't name may still be at its initial
 * zero.
 */
#include "results/figure_sums.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "results/comparison_summary.h"
#include "stats/stats.h"

namespace cli {

namespace {
// A statistic's name in the texts; the names past the statistics stand for the rest.
enum class Token { ByValue = StatCount, Hint, Unknown };

// Statistics and special names share one run of numbers: the statistics take 0 to 10, ByValue is
// 11, Hint 12 and Unknown 13. A token below StatCount can thus index `stats` directly.
constexpr std::pair<std::string_view, int> TokenNames[] = {
    {"mean", int(Stat::Mean)},
    {"low", int(Stat::Low)},
    {"high", int(Stat::High)},
    {"median", int(Stat::Median)},
    {"p10", int(Stat::P10)},
    {"p90", int(Stat::P90)},
    {"max", int(Stat::Max)},
    {"count", int(Stat::Count)},
    {"games", int(Stat::Games)},
    {"total", int(Stat::Total)},
    {"every_decision_median", int(Stat::EveryDecisionMedian)},
    {"by_value", int(Token::ByValue)},
    {"hint", int(Token::Hint)},
};

int tokenNamed(std::string_view name) {
  for (const auto& [text, token] : TokenNames) {
    if (text == name) return token;
  }
  return int(Token::Unknown);
}

// Calls plain(text) for the text between the tokens and token(id, format) for each "{name}" or
// "{name:format}", format empty in the first.
template <typename Plain, typename OnToken>
void readText(std::string_view text, Plain plain, OnToken token) {
  // "avg {mean:%.1f} pts" gives plain "avg ", then the mean with format "%.1f", then plain " pts".
  // Each turn cuts off what it has read, so the loop ends.
  while (!text.empty()) {
    const std::size_t open = text.find('{'), close = text.find('}', open);
    // An opening brace that is never closed is not an error: the rest of the text, brace included,
    // is passed on as plain.
    if (open == std::string_view::npos || close == std::string_view::npos) {
      plain(text);
      return;
    }
    plain(text.substr(0, open));
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const std::size_t colon = inside.find(':');
    token(tokenNamed(inside.substr(0, colon)),
          colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1));
    text.remove_prefix(close + 1);
  }
}

// The format is known only at run time, so the compiler cannot check it: it must hold exactly one
// conversion, and one that takes a double, such as "%.1f".
std::string formatted(const std::string& format, double value) {
  const int length = std::snprintf(nullptr, 0, format.c_str(), value);
  std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), value);
  text.pop_back();
  return text;
}

// Values 0, 2, 2 and 5 give " 0:1 2:2 5:1", with unused values left out. The table is as long as
// the largest value, so this suits small counts, and fractions are cut off.
std::string gamesByValue(const std::vector<double>& values) {
  std::vector<int> games;
  for (const double v : values) {
    // Converting a negative double to an unsigned index is undefined, so such values are skipped
    // first.
    if (v < 0) continue;
    const auto n = static_cast<std::size_t>(v);
    if (n >= games.size()) games.resize(n + 1);
    ++games[n];
  }
  std::string text;
  for (std::size_t n = 0; n < games.size(); ++n) {
    if (games[n]) text += " " + std::to_string(n) + ":" + std::to_string(games[n]);
  }
  return text;
}
}  // namespace

FigureSums sumUp(const GameFigure& figure, const AiGames& ai, const DecisionTimes* every) {
  std::array<bool, int(Token::Unknown)> named{};
  const auto name = [&named](const char* text) {
    if (text)
      readText(
          text, [](std::string_view) {},
          [&named](int token, std::string_view) {
            // `named` has no slot for Unknown, so a misspelt name must be dropped here or it would
            // write past the end.
            if (token < int(Token::Unknown)) named[token] = true;
          });
  };
  name(figure.selfplayText);
  name(figure.compareText);
  for (const ReportColumn& column : figure.reportColumns) name(column.cell);
  const auto wanted = [&named](auto token) { return named[static_cast<int>(token)]; };

  FigureSums sums;
  // Without a liveTotal member the total stays empty, which shownFor tells apart from a total of
  // 0.
  if (figure.liveTotal) sums.total = ai.*figure.liveTotal;
  sums.external = ai.externalFaults.has_value();
  std::vector<double> values;
  for (const GameRecord& r : ai.games) values.push_back(figure.get(r));
  // Some statistics below are set whether named or not. Count is of the games whose value is not
  // zero: 0, 3, 0 and 1 give a count of 2 and games of 4.
  const auto set = [&sums](Stat s, double value) { sums.stats[static_cast<int>(s)] = value; };
  if (wanted(Stat::Mean)) set(Stat::Mean, mean(values));
  // Both ends come from one interval, so naming either works out the pair.
  if (wanted(Stat::Low) || wanted(Stat::High)) {
    const Interval interval = meanInterval95(values);
    set(Stat::Low, interval.low);
    set(Stat::High, interval.high);
  }
  if (wanted(Stat::Median)) set(Stat::Median, median(values));
  if (wanted(Stat::P10)) set(Stat::P10, percentile(values, 0.1));
  if (wanted(Stat::P90)) set(Stat::P90, percentile(values, 0.9));
  if (wanted(Stat::Max)) set(Stat::Max, maximum(values));
  set(Stat::Count,
      static_cast<double>(std::count_if(values.begin(), values.end(), [](double v) { return v != 0; })));
  set(Stat::Games, static_cast<double>(values.size()));
  set(Stat::Total, sums.total.value_or(0));
  // Comes from single decisions rather than from the per-game values, so it stays 0 when the
  // caller passes no decision times.
  if (every) set(Stat::EveryDecisionMedian, every->medianMs());
  if (wanted(Token::ByValue)) sums.byValue = gamesByValue(values);
  return sums;
}

// An empty total hides a figure unless it is shown always. A total of 0 still shows under Counted,
// but under NonZeroOrExternal only for an external AI.
bool shownFor(const GameFigure& figure, const FigureSums& sums) {
  switch (figure.shown) {
    case ShownWhen::Always: return true;
    case ShownWhen::Counted: return sums.total.has_value();
    case ShownWhen::NonZeroOrExternal: return sums.total && (*sums.total > 0 || sums.external);
  }
  return false;
}

std::string filledIn(const char* text, const FigureSums& sums) {
  std::string out;
  readText(
      text, [&out](std::string_view plain) { out += plain; },
      [&](int token, std::string_view format) {
        if (token == int(Token::ByValue)) {
          out += sums.byValue;
        } else if (token == int(Token::Hint)) {
          // The hint on where to find each case appears only when the total says there is at least
          // one.
          out += sums.total.value_or(0) > 0 ? FaultLogHint : "";
        } else if (token == int(Token::Unknown)) {
          out += "{?}";  // a text naming no statistic; the tests of the outputs show it
        } else if (format.empty()) {
          // Without a format the value is cut to a whole number, which suits counts; a mean of 2.7
          // would print as 2.
          out += std::to_string(static_cast<long long>(sums.stats[token]));
        } else {
          // Copied into a string because snprintf needs a terminated format, and this view ends in
          // the middle of the template.
          out += formatted(std::string(format), sums.stats[token]);
        }
      });
  return out;
}

}  // namespace cli
