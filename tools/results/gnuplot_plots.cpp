#include "results/gnuplot_plots.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "sys/input_file.h"
#include "sys/output_file.h"

namespace cli {

namespace fs = std::filesystem;

std::string escapeHtml(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Text from outside (an AI's name, a folder's name) as a gnuplot string constant in which no character of
// it is gnuplot syntax: every byte but letters and spaces is an octal escape of a double-quoted
// string, so quotes, backslashes, '@' (a macro), '$' (a data block) and ';' (the end of a
// command) all reach the plot as the characters they are. Digits are escaped too, since gnuplot
// would read a digit after an escape as part of it. The terminal is noenhanced, so nothing in
// the title is read as markup either.
std::string gnuplotString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ') {
      out += c;
    } else {
      out += '\\';
      out += static_cast<char>('0' + (byte >> 6));
      out += static_cast<char>('0' + ((byte >> 3) & 7));
      out += static_cast<char>('0' + (byte & 7));
    }
  }
  return out + "\"";
}

PlotFolder::PlotFolder() {
  std::error_code error;
  const fs::path temporary = fs::temp_directory_path(error);
  if (error) {
    problem_ = "cannot create a temporary folder for the plots: the system's temporary folder (TMPDIR): " +
               error.message();
    return;
  }
  std::string pattern = (temporary / "tokokupuro-report-XXXXXX").string();
  cleanup_.open();
  if (::mkdtemp(pattern.data())) {
    path_ = pattern;
    cleanup_.armFolder(pattern);
  } else {
    problem_ = "cannot create a temporary folder for the plots in " + temporary.string() + ": " +
               std::strerror(errno);
    cleanup_.drop();
  }
}

PlotFolder::~PlotFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

namespace {
// Runs gnuplot on `script`; its standard error goes to `log`. True when it exits with 0.
// gnuplot runs in a process group of its own, which a signal that stops the run takes down.
bool runGnuplot(const std::vector<std::string>& arguments, const std::string& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("gnuplot"));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  SignalCleanup group;
  pid_t pid = 0;
  const int spawned = group.spawnGroup(pid, &actions, argv.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// gnuplot exits with 0 even when it could not write the whole plot (a full temporary folder),
// so a plot counts only once its closing tag is there.
bool completeSvg(const std::string& svg) {
  constexpr std::string_view End = "</svg>";
  const std::size_t last = svg.find_last_not_of(" \t\r\n");
  return last != std::string::npos && last + 1 >= End.size() &&
         std::string_view(svg).substr(last + 1 - End.size(), End.size()) == End;
}

// An SVG file as an inline element, its ids made unique to the plot so four can share a page.
std::string inlineSvg(const std::string& svg, const std::string& prefix) {
  std::string out = svg.substr(std::min(svg.find("<svg"), svg.size()));
  for (const std::string id : {"gnuplot_canvas", "gnuplot_plot", "gpDot", "gpPt"}) {
    for (std::size_t at = out.find(id); at != std::string::npos;
         at = out.find(id, at + prefix.size() + id.size()))
      out.insert(at, prefix);
  }
  return out;
}

}  // namespace

bool writeData(const fs::path& path, const std::string& text, std::string& error) {
  if (const FileError e = writeOutputFile(path.string(), text, WriteMode::CreateNew)) {
    error = path.string() + ": " + describeInEnglish(e);
    return false;
  }
  return true;
}

bool gnuplotAvailable(std::string& why) {
  PlotFolder folder;
  if (folder.path().empty()) {
    why = folder.problem();
    return false;
  }
  if (runGnuplot({"-e", "exit"}, (folder.path() / "log").string())) return true;
  why = "the report needs gnuplot, which could not be run; install it (Debian: gnuplot-nox)";
  return false;
}

bool drawPlots(const PlotFolder& folder, const std::string& script, const std::vector<std::string>& ids,
               std::vector<std::string>& svgs, std::string& error) {
  const fs::path scriptPath = folder.path() / "plots.gp", log = folder.path() / "gnuplot.log";
  if (!writeData(scriptPath, script, error)) return false;
  if (!runGnuplot({scriptPath.string()}, log.string())) {
    error = "gnuplot failed: " + readInputFile(log.string(), TextFileLimit, PastLimit::Ignore).bytes;
    return false;
  }
  svgs.clear();
  for (const std::string& id : ids) {
    const fs::path svgPath = folder.path() / (id + ".svg");
    const InputFile svg = readInputFile(svgPath.string(), 64 * 1024 * 1024, PastLimit::Refuse);
    if (svg.error) {
      error = svgPath.string() + ": " + describeInEnglish(svg.error);
      return false;
    }
    if (!completeSvg(svg.bytes)) {
      error = svgPath.string() + ": gnuplot left the plot incomplete (is the temporary folder full?)";
      return false;
    }
    svgs.push_back(inlineSvg(svg.bytes, id + "-"));
  }
  return true;
}

}  // namespace cli
