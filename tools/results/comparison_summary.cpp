/*
 * Reduces game records to figures per AI and to paired score differences per couple of AIs, then
 * words them as text. compareResults does the numeric work and stores it in a Comparison;
 * summaryText and verdict format what is stored there. Scores are paired as bare lists without
 * game numbers, so the AIs' records must list the same games in the same order.
 */
#include "results/comparison_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "sys/printable_text.h"

namespace cli {

namespace {
// printf into a string as long as the text needs: a line holds names of any length.
std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* f, ...) {
  va_list args, again;
  va_start(args, f);
  // The measuring pass uses up `args`, so the writing pass needs its own copy, taken before the
  // first call.
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, f, args);
  va_end(args);
  // One byte more than the text for the terminator, which pop_back() removes again. A negative
  // length, meaning a formatting error, counts as 0 and ends as an empty string.
  std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), f, again);
  va_end(again);
  text.pop_back();
  return text;
}

// Figures are pushed in the order of gameFigures(), and summaryText relies on this when it looks
// up both by the same index.
AiFigures figuresOf(const AiGames& ai) {
  AiFigures f;
  f.ai = ai.ai;
  f.games = static_cast<int>(ai.games.size());
  for (const GameFigure& figure : gameFigures()) f.figures.push_back(sumUp(figure, ai));
  for (const GameRecord& r : ai.games) {
    // The histogram grows to the longest chain met: a first game with chain 3 makes it four
    // entries, 0 to 3, with only the last counted. The chain length is used as an index, so it
    // must not be negative.
    if (r.longestChain >= static_cast<int>(f.gamesByLongestChain.size()))
      f.gamesByLongestChain.resize(r.longestChain + 1);
    ++f.gamesByLongestChain[r.longestChain];
  }
  return f;
}

// With no games the share is 0 rather than a division by zero.
double share(int part, int whole) { return whole ? 100.0 * part / whole : 0; }
}  // namespace

std::vector<double> scoresOf(const AiGames& ai) {
  std::vector<double> scores;
  for (const GameRecord& r : ai.games) scores.push_back(r.totalScore);
  return scores;
}

Comparison compareResults(const RunResults& results) {
  Comparison c;
  c.info = results.info;
  for (const AiGames& ai : results.ais) c.ais.push_back(figuresOf(ai));
  for (std::size_t a = 0; a < results.ais.size(); ++a) {
    // Starting past `a` gives each couple once and no AI against itself: three AIs give 0-1, 0-2
    // and 1-2. The earlier AI is the one subtracted from, which fixes the sign of the difference.
    for (std::size_t b = a + 1; b < results.ais.size(); ++b) {
      c.pairs.push_back({results.ais[a].ai, results.ais[b].ai,
                         pairedDifference(scoresOf(results.ais[a]), scoresOf(results.ais[b]))});
    }
  }
  return c;
}

std::string aiLabel(const AiChoice& ai) { return printableText(ai.name) + " (" + ai.id + ")"; }

std::string pValueNumber(double p) { return p < 0.0001 ? "< 0.0001" : format("%.3g", p); }

namespace {
// The small case already carries its "<", so the equals sign is left out: "p < 0.0001" but "p =
// 0.0414".
std::string pValueText(double p) { return (p < 0.0001 ? "p " : "p = ") + pValueNumber(p); }
}  // namespace

std::string verdict(const PairFigures& p) {
  const PairedDifference& d = p.difference;
  // The wins point to an AI once the sign test tells them apart at the 5 % level.
  const bool aWinsMore = d.aWins > d.bWins;
  // With equal wins this sentence would name b as the winner, so it is used only in the branches
  // where winsDistinguishable() holds.
  const std::string wins =
      format("%s wins more games (%d to %d, sign test %s)", aiLabel(aWinsMore ? p.a : p.b).c_str(),
             std::max(d.aWins, d.bWins), std::min(d.aWins, d.bWins), pValueText(d.signP).c_str());
  if (!d.distinguishable()) {
    if (d.winsDistinguishable()) {
      return format("%s and %s cannot be told apart on the mean at the 95%% level, but %s.",
                    aiLabel(p.a).c_str(), aiLabel(p.b).c_str(), wins.c_str());
    }
    return format("%s and %s cannot be told apart at the 95%% level: the interval of the difference %s.",
                  aiLabel(p.a).c_str(), aiLabel(p.b).c_str(),
                  d.games < 2 ? "needs at least two games" : "contains zero");
  }
  // The difference is a minus b, so a positive mean puts a ahead. From here on the wording goes by
  // ahead and behind, and the win counts are swapped along with the names.
  const bool aAhead = d.mean > 0;
  const std::string ahead = aiLabel(aAhead ? p.a : p.b), behind = aiLabel(aAhead ? p.b : p.a);
  const int aheadWins = aAhead ? d.aWins : d.bWins, behindWins = aAhead ? d.bWins : d.aWins;
  // Mean and wins can point opposite ways. If a wins 40 games by 1000 points and loses 360 by 50,
  // its mean is (40000 - 18000) / 400 = 55 points ahead, although b wins nine times as many games.
  if (behindWins > aheadWins && d.winsDistinguishable()) {
    return format(
        "%s scores more by %.2f points a game on average, carried by fewer but larger wins, while %s; "
        "both stand out at the 95%% level.",
        ahead.c_str(), std::fabs(d.mean), wins.c_str());
  }
  std::string text = format(
      "%s scores more than %s by %.2f points a game on average; at the 95%% level the difference is "
      "distinguishable from zero.",
      ahead.c_str(), behind.c_str(), std::fabs(d.mean));
  // Reached with more wins for the AI behind only when the sign test could not separate them,
  // since the branch above has returned otherwise.
  if (behindWins > aheadWins) {
    text += format(" %s won more games (%d to %d), but the sign test cannot tell that from chance (%s).",
                   behind.c_str(), behindWins, aheadWins, pValueText(d.signP).c_str());
  }
  return text;
}

std::string summaryText(const Comparison& c) {
  std::string text;
  for (const AiFigures& f : c.ais) {
    // Names are passed as arguments and never as the format, so a percent sign in one is printed
    // as it is.
    text += format("ai %s %s: %d games (seed %u, at most %d moves)\n", f.ai.id.c_str(),
                   printableText(f.ai.name).c_str(), f.games, c.info.seed, c.info.moveLimit);
    for (std::size_t i = 0; i < gameFigures().size(); ++i) {
      const GameFigure& figure = gameFigures()[i];
      // A figure without a text for this summary has a null compareText, which must be ruled out
      // before filledIn reads it.
      if (figure.compareText && shownFor(figure, f.figures[i]))
        text += filledIn(figure.compareText, f.figures[i]);
    }
  }
  for (const PairFigures& p : c.pairs) {
    const PairedDifference& d = p.difference;
    text +=
        format("%s vs %s: %d games played by both\n", aiLabel(p.a).c_str(), aiLabel(p.b).c_str(), d.games);
    text += format("  total score difference (%s minus %s): mean %.2f (95%% CI %.2f to %.2f)\n",
                   p.a.id.c_str(), p.b.id.c_str(), d.mean, d.interval.low, d.interval.high);
    // These shares are of all games, ties included, while the sign test below leaves ties out: 6,
    // 3 and 1 tied print as 60%, 30% and 10%, with the test on 9 games.
    text += format("  games won: %s %d (%.1f%%), %s %d (%.1f%%), tied %d (%.1f%%)\n", aiLabel(p.a).c_str(),
                   d.aWins, share(d.aWins, d.games), aiLabel(p.b).c_str(), d.bWins, share(d.bWins, d.games),
                   d.ties, share(d.ties, d.games));
    text += format("  median difference %.1f; sign test on the %d games one AI won: %s\n", d.median,
                   d.aWins + d.bWins, pValueText(d.signP).c_str());
    text += "  " + verdict(p) + "\n";
  }
  return text;
}

}  // namespace cli
