/*
 * Reads the arguments from left to right into the options and stops at the first one it cannot
 * accept, leaving the message in error.
 */
#include "app/program_options.h"

#include <charconv>

namespace {

bool parseScale(const std::string& text, int& scale) {
  const char* end = text.data() + text.size();
  const auto [next, status] = std::from_chars(text.data(), end, scale);
  // Requiring next == end rejects trailing characters: "2x" parses as 2 but stops at the x. A
  // number out of range, such as 9, has already been stored in scale when this returns false.
  return status == std::errc() && next == end && scale >= 1 && scale <= MaxScale;
}

}  // namespace

bool parseProgramOptions(const std::vector<std::string>& args, ProgramOptions& options, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--log-panel") {
      options.logPanel = true;
      continue;
    }
    if (args[i] != "--scale") {
      error = "unknown argument '" + args[i] + "'";
      return false;
    }
    if (i + 1 == args.size()) {
      error = "--scale needs a number";
      return false;
    }
    // The increment consumes the value, so the loop does not read it as an option and the message
    // below quotes it.
    if (!parseScale(args[++i], options.scale)) {
      error =
          "--scale takes a whole number from 1 to " + std::to_string(MaxScale) + ", not '" + args[i] + "'";
      return false;
    }
  }
  return true;
}

std::string programUsage() {
  return "usage: tokokupuro [--scale N] [--log-panel]   (N = 1.." + std::to_string(MaxScale) +
         ": the window at N times 640 x 480; --log-panel: the console's last lines below it)";
}
