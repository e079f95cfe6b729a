#include "results/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "results/comparison_summary.h"
#include "results/game_figures.h"
#include "results/gnuplot_plots.h"
#include "sys/input_file.h"

namespace cli {

namespace {
namespace fs = std::filesystem;

// The plots' size in the SVG's own units; the page scales them to its full width.
constexpr int PlotWidth = 1000, PlotHeight = 500;

struct Plot {
  const char* id;
  const char* heading;
  const char* note;
};

// The four plots in the order the report shows them.
constexpr Plot Plots[] = {
    {"scores", "Total score distribution",
     "Share of games whose total score is at most x (log scale: the scores spread over orders of "
     "magnitude)."},
    {"chains", "Longest chain of a game", "Number of games by the longest chain they set off."},
    {"survival", "Survival",
     "Share of games still running after n moves; games stop when cell (3,12) fills."},
    {"differences", "Paired score differences",
     "For each pair of AIs, the difference of total score on the same game, sorted from lowest to highest."},
};

std::string number(double value, const char* format = "%.2f") {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Empirical distribution of the total scores, as steps over score + 1.
std::string scoreData(const AiGames& ai) {
  std::vector<double> scores = scoresOf(ai);
  std::sort(scores.begin(), scores.end());
  // The curve starts from zero at the lowest score.
  std::string text = scores.empty() ? "" : number(scores.front() + 1, "%.0f") + " 0\n";
  for (std::size_t i = 0; i < scores.size(); ++i)
    text += number(scores[i] + 1, "%.0f") + " " + number(double(i + 1) / scores.size(), "%.6f") + "\n";
  return text;
}

// One row per chain length, one column per AI.
std::string chainData(const Comparison& c) {
  std::size_t longest = 0;
  for (const AiFigures& f : c.ais) longest = std::max(longest, f.gamesByLongestChain.size());
  std::string text;
  for (std::size_t n = 0; n < longest; ++n) {
    text += std::to_string(n);
    for (const AiFigures& f : c.ais) {
      text += ' ';  // appended apart: GCC 12 at -O3 warns falsely about " " + std::string
      text += std::to_string(n < f.gamesByLongestChain.size() ? f.gamesByLongestChain[n] : 0);
    }
    text += "\n";
  }
  return text;
}

// The sorted differences as the quantile function: the i-th lowest of n over the shares
// (i-1)/n to i/n, so the highest is a step of its own up to share 1 like every other.
std::vector<double> differencesOf(const AiGames& a, const AiGames& b) {
  std::vector<double> differences;
  for (std::size_t i = 0; i < a.games.size() && i < b.games.size(); ++i)
    differences.push_back(double(a.games[i].totalScore) - b.games[i].totalScore);
  std::sort(differences.begin(), differences.end());
  return differences;
}

std::string differenceData(const std::vector<double>& differences) {
  std::string text;
  for (std::size_t i = 0; i < differences.size(); ++i)
    text += number(double(i) / differences.size(), "%.6f") + " " + number(differences[i], "%.0f") + "\n";
  if (!differences.empty()) text += "1 " + number(differences.back(), "%.0f") + "\n";
  return text;
}

// A gnuplot range "[low:high]" reaching past the data by a margin on both sides, so that no
// curve, bar or extreme lies on the plot's frame, where it could not be told from the frame.
// `emptyMargin` is the margin when all the data is one value.
std::string rangeWithMargin(double low, double high, double emptyMargin) {
  const double margin = high > low ? 0.04 * (high - low) : emptyMargin;
  return "[" + number(low - margin, "%.6g") + ":" + number(high + margin, "%.6g") + "]";
}

// The same on a log scale: the margin is a share of the decades the data spans.
std::string logRangeWithMargin(double low, double high) {
  const double a = std::log10(low), b = std::log10(high);
  const double margin = b > a ? 0.04 * (b - a) : 0.5;
  return "[" + number(std::pow(10, a - margin), "%.6g") + ":" + number(std::pow(10, b + margin), "%.6g") + "]";
}

// Writes the data files and the gnuplot script into `folder`. Every axis has a range with a
// margin past the data, so that nothing is drawn on the frame: the last step of a curve, the
// extremes of the differences and the tallest bar stay inside it.
bool writePlotInputs(const RunResults& results, const Comparison& c, const fs::path& folder,
                     std::string& script, std::string& error) {
  // The folder is the system's temporary folder, which may be named anything: it is a string
  // like the AIs' names, and the files in it are the run's own, named in letters and digits.
  const auto file = [](const std::string& name) { return "folder.'/" + name + "'"; };
  // The share axes run from 0 to 1 with the margin; their tics stay within 0 to 1.
  const std::string shareRange = rangeWithMargin(0, 1, 0) + "\nset ytics 0,0.2,1";
  script = "folder = " + gnuplotString(folder.string()) +
           "\n"
           "set encoding utf8\n"
           "set terminal svg size " +
           std::to_string(PlotWidth) + "," + std::to_string(PlotHeight) +
           " dynamic noenhanced font 'sans,12' background 'white'\n"
           "set grid\nset key outside right top\n";

  std::vector<double> allScores;
  for (const AiGames& ai : results.ais) {
    const std::vector<double> scores = scoresOf(ai);
    allScores.insert(allScores.end(), scores.begin(), scores.end());
  }
  const auto [lowest, highest] = std::minmax_element(allScores.begin(), allScores.end());
  const double lowestScore = allScores.empty() ? 0 : *lowest, highestScore = allScores.empty() ? 0 : *highest;
  script += "set output " + file("scores.svg") + "\nset logscale x\nset xrange " +
            logRangeWithMargin(lowestScore + 1, highestScore + 1) +
            "\nset xlabel 'total score + 1'\nset ylabel 'share of games'\nset yrange " + shareRange + "\nplot";
  for (std::size_t a = 0; a < results.ais.size(); ++a) {
    const std::string name = "scores" + std::to_string(a) + ".dat";
    if (!writeData(folder / name, scoreData(results.ais[a]), error)) return false;
    script += (a ? ", " : " ") + file(name) + " using 1:2 with steps lw 2 title " +
              gnuplotString(aiLabel(results.ais[a].ai));
  }
  script += "\nunset logscale x\nset autoscale x\nset ytics autofreq\n";

  int mostGames = 1;
  for (const AiFigures& f : c.ais) {
    for (const int games : f.gamesByLongestChain) mostGames = std::max(mostGames, games);
  }
  if (!writeData(folder / "chains.dat", chainData(c), error)) return false;
  script +=
      "set output " + file("chains.svg") +
      "\nset style data histogram\nset style histogram clustered gap 1\nset style fill solid 0.8 border -1\n"
      "set xlabel 'longest chain of the game'\nset ylabel 'games'\nset yrange [0:" +
      number(mostGames * 1.08, "%.6g") + "]\nplot";
  for (std::size_t a = 0; a < results.ais.size(); ++a) {
    script += (a ? ", '' using " : " " + file("chains.dat") + " using ") + std::to_string(a + 2) +
              (a ? "" : ":xtic(1)") + " title " + gnuplotString(aiLabel(results.ais[a].ai));
  }
  script += "\nset style data lines\n";

  script += "set output " + file("survival.svg") +
            "\nset xlabel 'moves'\nset ylabel 'share of games still running'\nset xrange " +
            rangeWithMargin(0, c.info.moveLimit, 1) + "\nset yrange " + shareRange + "\nplot";
  for (std::size_t a = 0; a < results.ais.size(); ++a) {
    const std::string name = "survival" + std::to_string(a) + ".dat";
    if (!writeData(folder / name, survivalData(results.ais[a], c.info.moveLimit), error)) return false;
    script += (a ? ", " : " ") + file(name) + " using 1:2 with steps lw 2 title " +
              gnuplotString(aiLabel(results.ais[a].ai));
  }
  script += "\nset ytics autofreq\n";

  // The zero line is part of the plot's range, so the sign of every difference shows.
  double lowestDifference = 0, highestDifference = 0;
  std::string curves;
  std::size_t pair = 0;
  for (std::size_t a = 0; a < results.ais.size(); ++a) {
    for (std::size_t b = a + 1; b < results.ais.size(); ++b, ++pair) {
      const std::vector<double> differences = differencesOf(results.ais[a], results.ais[b]);
      if (!differences.empty()) {
        lowestDifference = std::min(lowestDifference, differences.front());
        highestDifference = std::max(highestDifference, differences.back());
      }
      const std::string name = "differences" + std::to_string(pair) + ".dat";
      if (!writeData(folder / name, differenceData(differences), error)) return false;
      curves += ", " + file(name) + " using 1:2 with steps lw 2 title " +
                gnuplotString(results.ais[a].ai.id + " minus " + results.ais[b].ai.id);
    }
  }
  script += "set output " + file("differences.svg") +
            "\nset xlabel 'share of games'\nset ylabel 'total score difference'\nset xrange " +
            rangeWithMargin(0, 1, 0) + "\nset yrange " + rangeWithMargin(lowestDifference, highestDifference, 1) +
            "\nplot 0 with lines dt 2 lc 'black' notitle" + curves + "\n";
  return true;
}

// An AI's label as HTML that the browser never breaks across lines ("シ / ンプル").
std::string nameHtml(const std::string& label) { return "<span class=\"name\">" + escapeHtml(label) + "</span>"; }

// `text` as HTML, each occurrence of one of `labels` kept whole as nameHtml does.
std::string textWithNamesHtml(const std::string& text, const std::vector<std::string>& labels) {
  std::string html;
  std::size_t at = 0, plain = 0;
  while (at < text.size()) {
    std::size_t longest = 0;
    for (const std::string& label : labels) {
      if (label.size() > longest && text.compare(at, label.size(), label) == 0) longest = label.size();
    }
    if (longest == 0) {
      ++at;
      continue;
    }
    html += escapeHtml(std::string_view(text).substr(plain, at - plain)) + nameHtml(text.substr(at, longest));
    at += longest;
    plain = at;
  }
  return html + escapeHtml(std::string_view(text).substr(plain));
}

std::string count(int n) { return std::to_string(n); }

std::string countAndShare(int part, int whole) {
  return std::to_string(part) + " (" + number(whole ? 100.0 * part / whole : 0, "%.1f") + "%)";
}

// The tables hold every figure of the text summary (summaryText); a column that shows only where
// it was counted, as there, is left out when no AI counted it.
std::string tables(const Comparison& c) {
  const std::vector<GameFigure>& figures = gameFigures();
  std::vector<bool> columnShown;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    bool shown = figures[i].shown == ShownWhen::Always;
    for (const AiFigures& f : c.ais) shown = shown || shownFor(figures[i], f.figures[i]);
    columnShown.push_back(shown);
  }
  std::string html = "<h2>AIs</h2>\n<table>\n<tr><th>AI</th><th>games</th>";
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (!columnShown[i]) continue;
    for (const ReportColumn& column : figures[i].reportColumns)
      html += "<th>" + std::string(column.heading) + "</th>";
  }
  html += "</tr>\n";
  for (const AiFigures& f : c.ais) {
    html += "<tr><td class=\"label\">" + nameHtml(aiLabel(f.ai)) + "</td><td>" + count(f.games) + "</td>";
    for (std::size_t i = 0; i < figures.size(); ++i) {
      if (!columnShown[i]) continue;
      const bool shown = shownFor(figures[i], f.figures[i]);
      for (const ReportColumn& column : figures[i].reportColumns)
        html += "<td>" + (shown ? filledIn(column.cell, f.figures[i]) : "") + "</td>";
    }
    html += "</tr>\n";
  }
  html += "</table>\n";
  if (c.pairs.empty()) return html;
  html +=
      "<h2>Pairs</h2>\n<table>\n<tr><th>pair</th><th>games</th><th>mean difference</th><th>95% interval</th>"
      "<th>median difference</th><th>first wins</th><th>second wins</th><th>ties</th><th>sign test p</th>"
      "<th>verdict</th></tr>\n";
  for (const PairFigures& p : c.pairs) {
    const PairedDifference& d = p.difference;
    html += "<tr><td class=\"label\">" + nameHtml(aiLabel(p.a)) + " minus " + nameHtml(aiLabel(p.b)) +
            "</td><td>" + count(d.games) + "</td><td>" + number(d.mean) + "</td><td>" + number(d.interval.low) +
            " to " + number(d.interval.high) + "</td><td>" + number(d.median, "%.1f") + "</td><td>" +
            countAndShare(d.aWins, d.games) + "</td><td>" + countAndShare(d.bWins, d.games) + "</td><td>" +
            countAndShare(d.ties, d.games) + "</td><td>" + escapeHtml(pValueNumber(d.signP)) +
            "</td><td class=\"text\">" + textWithNamesHtml(verdict(p), {aiLabel(p.a), aiLabel(p.b)}) +
            "</td></tr>\n";
  }
  return html + "</table>\n";
}

// The games by longest chain of the summary, as the chains plot draws them: a column for each
// chain length some AI reached.
std::string chainTable(const Comparison& c) {
  std::size_t longest = 0;
  for (const AiFigures& f : c.ais) longest = std::max(longest, f.gamesByLongestChain.size());
  std::vector<std::size_t> lengths;
  for (std::size_t n = 0; n < longest; ++n) {
    for (const AiFigures& f : c.ais) {
      if (n < f.gamesByLongestChain.size() && f.gamesByLongestChain[n]) {
        lengths.push_back(n);
        break;
      }
    }
  }
  std::string html = "<table>\n<tr><th>games by longest chain</th>";
  for (const std::size_t n : lengths) html += "<th>" + std::to_string(n) + "</th>";
  html += "</tr>\n";
  for (const AiFigures& f : c.ais) {
    html += "<tr><td class=\"label\">" + nameHtml(aiLabel(f.ai)) + "</td>";
    for (const std::size_t n : lengths)
      html += "<td>" + count(n < f.gamesByLongestChain.size() ? f.gamesByLongestChain[n] : 0) + "</td>";
    html += "</tr>\n";
  }
  return html + "</table>\n";
}
}  // namespace

std::string survivalData(const AiGames& ai, int moveLimit) {
  // The moves on which games filled cell (3,12), each game over from its move on. The curve is
  // written only where it changes, and at both ends: a line per game at most, whatever the limit.
  std::vector<int> ends;
  for (const GameRecord& r : ai.games) {
    if (r.toppedOut && r.moves <= moveLimit) ends.push_back(r.moves);
  }
  std::sort(ends.begin(), ends.end());
  std::string text;
  const double games = std::max<std::size_t>(ai.games.size(), 1);
  std::size_t alive = ai.games.size(), next = 0;
  const auto point = [&](int n) {
    while (next < ends.size() && ends[next] == n) --alive, ++next;
    text += std::to_string(n) + " " + number(alive / games, "%.6f") + "\n";
  };
  point(0);
  while (next < ends.size() && ends[next] < moveLimit) point(ends[next]);
  if (moveLimit > 0) point(moveLimit);
  return text;
}

bool buildReport(const RunResults& results, std::string& html, std::string& error) {
  const Comparison c = compareResults(results);
  if (c.ais.empty() || c.ais.front().games == 0) {
    error = "there are no games to plot";
    return false;
  }
  PlotFolder folder;
  if (folder.path().empty()) {
    error = folder.problem();
    return false;
  }
  std::string script;
  if (!writePlotInputs(results, c, folder.path(), script, error)) return false;
  std::vector<std::string> ids, svgs;
  for (const Plot& plot : Plots) ids.push_back(plot.id);
  if (!drawPlots(folder, script, ids, svgs, error)) return false;

  html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>AI comparison, seed " +
      std::to_string(c.info.seed) +
      "</title>\n<style>\nbody { font-family: sans-serif; margin: 2em; color: #222; }\n"
      "table { border-collapse: collapse; margin-bottom: 1em; font-size: 0.8em; }\n"
      "th, td { border: 1px solid #bbb; padding: 0.25em 0.4em; text-align: right; vertical-align: top; }\n"
      "td.label, td.text { text-align: left; }\n"
      "th, td.text { word-break: keep-all; overflow-wrap: normal; }\n"
      ".name { white-space: nowrap; }\n"
      "figure { margin: 1em 0; } figure svg { display: block; width: 100%; height: auto; }\n"
      "</style>\n</head>\n<body>\n";
  html += "<h1>AI comparison</h1>\n<p>" + std::to_string(c.ais.empty() ? 0 : c.ais.front().games) +
          " games of seed " + std::to_string(c.info.seed) + ", at most " + std::to_string(c.info.moveLimit) +
          " moves; every AI played the same games.</p>\n";
  html += tables(c);
  for (std::size_t i = 0; i < std::size(Plots); ++i) {
    const Plot& plot = Plots[i];
    html += "<h2>" + std::string(plot.heading) + "</h2>\n<p>" + plot.note +
            "</p>\n<figure class=\"plot\" id=\"plot-" + plot.id + "\">\n" + svgs[i] + "</figure>\n";
    if (std::string_view(plot.id) == "chains") html += chainTable(c);
  }
  html += "</body>\n</html>\n";
  return true;
}

}  // namespace cli
