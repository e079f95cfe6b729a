#pragma once
// The files a comparison writes besides its replays: the CSV of every game and the HTML
// report. Both are opened before any game is played, so a taken or unwritable path costs no
// playing time, and both reach their names only when complete.
#include <string>

#include "sys/output_file.h"
#include "play/run_results.h"

namespace cli {

class RunOutputs {
 public:
  // Opens the outputs whose paths are not empty; prints why on standard error on failure.
  bool open(const std::string& csvPath, const std::string& reportPath, WriteMode mode);
  // Writes the CSV and the report of `results`; prints why on standard error on failure.
  bool write(const RunResults& results);

 private:
  OutputFile csv_;
  OutputFile report_;
};

}  // namespace cli
