#pragma once
// Plots drawn by gnuplot as SVG for the HTML pages of compare, merge and tune: a temporary
// folder for their data that nothing outlives, gnuplot run in a process group of its own, and
// text from outside kept as data in the scripts and escaped on the page.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sys/signal_cleanup.h"

namespace cli {

std::string escapeHtml(std::string_view text);

// Text from outside (an AI's name, a folder's name) as a gnuplot string constant in which no
// character of it is gnuplot syntax (see the definition).
std::string gnuplotString(std::string_view text);

// A temporary folder for the plot data and the SVG files, removed with everything in it, also
// when a signal stops the run. When it cannot be made (TMPDIR names no folder, a full disk), the
// path is empty and `problem` says why.
class PlotFolder {
 public:
  PlotFolder();
  ~PlotFolder();
  PlotFolder(const PlotFolder&) = delete;
  PlotFolder& operator=(const PlotFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  const std::string& problem() const { return problem_; }

 private:
  SignalCleanup cleanup_;  // dropped after the folder is gone
  std::filesystem::path path_;
  std::string problem_;
};

// Writes a data file of a plot into the folder; false with `error` set when it cannot.
bool writeData(const std::filesystem::path& path, const std::string& text, std::string& error);

// Whether gnuplot can be run in a temporary folder of its own; otherwise `why` says what is
// missing: the temporary folder (and why it cannot be made) or gnuplot (and what to install).
bool gnuplotAvailable(std::string& why);

// Runs `script` (which writes ID.svg into the folder for each of `ids`) and gives each SVG as an
// inline element, its ids made unique to the plot so that several share a page.
bool drawPlots(const PlotFolder& folder, const std::string& script, const std::vector<std::string>& ids,
               std::vector<std::string>& svgs, std::string& error);

}  // namespace cli
