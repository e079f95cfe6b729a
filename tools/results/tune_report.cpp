/*
 * Turns the iterations of a tune run into one HTML page with a plot per option and one for the
 * running result. buildTuneReport writes a data file per plot into a PlotFolder while it gathers a
 * single gnuplot script, has the script drawn once, and then sets the SVGs into the page. The list
 * of ids ties these steps together: its order is the order of the plots, with the options first
 * and the result last. html is assigned only after the drawing has succeeded.
 */
#include "results/tune_report.h"

#include <cstdio>

#include "results/gnuplot_plots.h"
#include "sys/printable_text.h"

namespace cli {

namespace {
// Six significant digits are enough for a plot or a caption: 1234567 becomes 1.23457e+06.
std::string number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// "k value plus minus" per iteration of option i.
std::string pathData(const std::vector<TuneIteration>& trace, std::size_t i) {
  // The value plotted is the one the iteration stepped to, beside the probes it was judged by. k
  // counts from 0 and the axis from 1.
  std::string text;
  for (const TuneIteration& it : trace)
    text += std::to_string(it.k + 1) + " " + number(it.next[i]) + " " + number(it.plus[i]) + " " +
            number(it.minus[i]) + "\n";
  return text;
}

// "k share": the share of the games so far that the + probe won, ties counted half.
std::string resultData(const std::vector<TuneIteration>& trace) {
  std::string text;
  // Both sums run on over the iterations. With 10 wins, 6 losses and 4 ties the first share is (10
  // + 2) / 20 = 0.6; 8 wins and 12 losses next make it (12 + 8) / 40 = 0.5. Before any game
  // counts, the share stands at an even 0.5.
  double points = 0, games = 0;
  for (const TuneIteration& it : trace) {
    points += it.plusWins + 0.5 * it.ties;
    games += it.plusWins + it.minusWins + it.ties;
    text += std::to_string(it.k + 1) + " " + number(games > 0 ? points / games : 0.5) + "\n";
  }
  return text;
}
}  // namespace

bool buildTuneReport(const TunePlan& plan, const AiChoice& ai, const std::vector<TuneIteration>& trace,
                     std::string& html, std::string& error) {
  // The caption below reads trace.back(), which needs at least one iteration.
  if (trace.empty()) {
    error = "there are no iterations to plot";
    return false;
  }
  PlotFolder folder;
  if (folder.path().empty()) {
    error = folder.problem();
    return false;
  }
  // Yields a gnuplot expression that joins the script's own folder variable to the name, so the
  // path is quoted only once, where the script begins.
  const auto file = [](const std::string& name) { return "folder.'/" + name + "'"; };
  std::string script = "folder = " + gnuplotString(folder.path().string()) +
                       "\nset encoding utf8\nset terminal svg size 1000,400 dynamic noenhanced font 'sans,12' "
                       "background 'white'\nset grid\nset key outside right top\nset xlabel 'iteration'\n"
                       "set offsets graph 0.02, graph 0.02, graph 0.05, graph 0.05\n";
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < plan.params.size(); ++i) {
    // Files and HTML ids are numbered rather than named after the option, which keeps them unique
    // and plain whatever the option is called.
    const std::string id = "param" + std::to_string(i);
    if (!writeData(folder.path() / (id + ".dat"), pathData(trace, i), error)) return false;
    // Columns 3 and 4 are the + and - probes. Column 2, the value, is drawn last so that it lies
    // over them.
    script += "set output " + file(id + ".svg") + "\nset ylabel " + gnuplotString(plan.params[i].option) +
              "\nplot " + file(id + ".dat") + " using 1:3 with lines lc 'gray' title 'probe +', '' using 1:4 with "
              "lines lc 'gray' dt 2 title 'probe -', '' using 1:2 with lines lw 2 title 'value'\n";
    ids.push_back(id);
  }
  if (!writeData(folder.path() / "result.dat", resultData(trace), error)) return false;
  script += "set output " + file("result.svg") +
            "\nset ylabel 'share won by + probes'\nplot 0.5 with lines dt 2 lc 'black' notitle, " + file("result.dat") +
            " using 1:2 with lines lw 2 title 'running share'\n";
  ids.push_back("result");
  std::vector<std::string> svgs;
  if (!drawPlots(folder, script, ids, svgs, error)) return false;

  html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Tuning " +
         escapeHtml(printableText(ai.name)) +
         "</title>\n<style>\nbody { font-family: sans-serif; margin: 2em; color: #222; }\n"
         "figure { margin: 1em 0; } figure svg { display: block; width: 100%; height: auto; }\n"
         "</style>\n</head>\n<body>\n<h1>Tuning " +
         escapeHtml(printableText(ai.name)) + "</h1>\n<p>" + std::to_string(trace.size()) + " iterations of " +
         std::to_string(plan.pairs) + " paired games, seed " + std::to_string(plan.seed) + ". Last values:";
  for (std::size_t i = 0; i < plan.params.size(); ++i)
    html += " " + escapeHtml(plan.params[i].option) + " = " + number(trace.back().next[i]);
  html += ".</p>\n";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The one id past the options is the result plot, which has no entry in plan.params.
    const bool result = i == plan.params.size();
    html += "<h2>" + (result ? std::string("Running result") : escapeHtml(plan.params[i].option)) +
            "</h2>\n<figure class=\"plot\" id=\"plot-" + ids[i] + "\">\n" + svgs[i] + "</figure>\n";
  }
  html += "</body>\n</html>\n";
  return true;
}

}  // namespace cli
