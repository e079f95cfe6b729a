/*
 * Claims the output files before the games and fills them afterwards. open turns down one file
 * named twice, and a report when gnuplot is not available, before it opens anything. An empty path
 * leaves its OutputFile closed, and write takes a closed file as an output nobody asked for, so
 * open has to succeed first.
 */
#include "results/run_outputs.h"

#include <cstdio>

#include "results/game_csv.h"
#include "results/output_names.h"
#include "results/report.h"
#include "results/gnuplot_plots.h"

namespace cli {

namespace {
bool failed(const std::string& path, const char* what, const FileError& error) {
  std::fprintf(stderr, "%s: cannot write the %s: %s\n", path.c_str(), what, describeInEnglish(error).c_str());
  return false;
}

// Commits only when the whole text was appended, so a failed append leaves the file uncommitted.
bool finish(OutputFile& file, const std::string& text, const char* what) {
  FileError error = file.append(text);
  if (!error) error = file.commit();
  return error ? failed(file.path(), what, error) : true;
}
}  // namespace

bool RunOutputs::open(const std::string& csvPath, const std::string& reportPath, WriteMode mode) {
  if (!csvPath.empty() && !reportPath.empty() && sameName(csvPath, reportPath)) {
    std::fprintf(stderr, "%s: --csv and --report name the same file\n", reportPath.c_str());
    return false;
  }
  if (!reportPath.empty()) {
    std::string why;
    if (!gnuplotAvailable(why)) {
      std::fprintf(stderr, "%s: %s\n", reportPath.c_str(), why.c_str());
      return false;
    }
    if (const FileError error = report_.open(reportPath, mode)) return failed(reportPath, "report", error);
  }
  if (!csvPath.empty()) {
    if (const FileError error = csv_.open(csvPath, mode)) return failed(csvPath, "CSV file", error);
  }
  return true;
}

bool RunOutputs::write(const RunResults& results) {
  bool ok = true;
  if (csv_.isOpen()) ok = finish(csv_, csvHeader() + csvRows(results), "CSV file");
  if (report_.isOpen()) {
    std::string html, error;
    if (!buildReport(results, html, error)) {
      std::fprintf(stderr, "%s: no report written: %s\n", report_.path().c_str(), error.c_str());
      // The CSV was already finished above, so a failed plot costs only the report.
      report_.discard();
      return false;
    }
    // finish stands left of && so that the report is still written after a CSV failure.
    ok = finish(report_, html, "report") && ok;
  }
  return ok;
}

}  // namespace cli
