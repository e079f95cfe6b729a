// `tune`: SPSA over the options of one external AI. Each iteration plays paired games of two
// settings of the AI either side of the current values and steps towards the better; its row
// is added to the trace as soon as it ends, so a stopped run leaves every finished iteration
// behind and --resume goes on from it.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ai/external/external_greeting.h"
#include "ai/registry.h"
#include "commands/commands.h"
#include "play/ai_choice.h"
#include "play/tournament.h"
#include "play/tune.h"
#include "results/tune_report.h"
#include "results/tune_trace.h"
#include "sys/console.h"
#include "sys/input_file.h"
#include "sys/output_file.h"
#include "sys/printable_text.h"

namespace cli {

namespace {
// Printed after a malformed, unknown or missing option. A value out of range gets a single line
// naming what was expected, without this text.
constexpr const char* Usage =
    "usage: tokokupuro-cli tune --ai NAME --param OPTION:MIN:MAX [--param ...] --iterations N --pairs K --seed S\n"
    "                           [--moves M] [--by result|score] [--a A] [--c C] [--A N] [--jobs J]\n"
    "                           [--csv FILE | --resume FILE] [--report FILE.html] [--overwrite]\n";

// A trace of a million iterations of a few options.
constexpr std::size_t TraceFileLimit = 512u * 1024 * 1024;

// What the command line asks for, filled by parseOptions. Both --csv and --resume store their file
// in csvPath, and resume tells which of them was given. An empty path means that file is not
// wanted. A jobs of 0 means --jobs was not given, since the option itself accepts 1..1024.
struct TuneOptions {
  std::optional<AiChoice> ai;
  TunePlan plan;
  int moves = 127;
  int jobs = 0;
  std::string csvPath;
  bool resume = false;
  std::string reportPath;
  bool overwrite = false;
};

// The whole text as a finite number, or nothing. strtod needs a terminated string, which a view
// does not promise, hence the copy. The end pointer must reach the last character, so "1.5x" is
// refused. Empty text would pass that test and is refused by itself; "inf", "nan" and an
// overflowing "1e999" fail isfinite.
std::optional<double> decimal(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const double x = std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

// OPTION:MIN:MAX with MIN < MAX.
std::optional<TuneParam> parseParam(std::string_view text) {
  // For "w:1:8" the colons are at 1 and 3, so the name is "w", the minimum "1" and the maximum
  // "8". Without any colon, first + 1 wraps round to 0 and the second search finds nothing either.
  // A third colon ends up in the maximum's text, where decimal refuses it.
  const std::size_t first = text.find(':'), second = text.find(':', first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos || !isOptionName(text.substr(0, first)))
    return std::nullopt;
  const auto min = decimal(text.substr(first + 1, second - first - 1));
  const auto max = decimal(text.substr(second + 1));
  if (!min || !max || !(*min < *max)) return std::nullopt;
  return TuneParam{std::string(text.substr(0, first)), *min, *max};
}

// Fills `o` from the arguments, and returns false when the command must end with the usage exit
// code. The options shared by every AI command are taken out of a copy first, so the loop below
// meets only those of tune.
bool parseOptions(const Args& given, AiRegistry& ais, TuneOptions& o) {
  Args args = given;
  AiOptions external{ais};
  if (!takeAiOptions(args, external)) return false;
  bool haveIterations = false, havePairs = false, haveSeed = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view name = args[i];
    if (name == "--overwrite") {
      o.overwrite = true;
      continue;
    }
    // --overwrite is dealt with above because it stands alone. Every other option needs a value
    // after it, so a name in last place is refused here, as is a stray word without the dashes.
    if (i + 1 >= args.size() || !name.starts_with("--")) {
      std::fprintf(stderr, "'%s': options are written --name value\n%s", printableText(name).c_str(), Usage);
      return false;
    }
    const std::string_view value = args[++i];
    const auto bad = [&](const char* expected) {
      std::fprintf(stderr, "%.*s: expected %s, found '%s'\n", static_cast<int>(name.size()), name.data(), expected,
                   cutPrintable(value, 80).c_str());
      return false;
    };
    // Writes `out` only when the number is within the range; the result tells the caller whether
    // it was.
    const auto whole = [&](long long min, long long max, auto& out) {
      const auto n = parseInteger(value, min, max);
      if (n) out = static_cast<std::remove_reference_t<decltype(out)>>(*n);
      return n.has_value();
    };
    if (name == "--ai") {
      o.ai = parseAiChoice(external, value);
      if (!o.ai) return false;
    } else if (name == "--param") {
      const auto param = parseParam(value);
      if (!param) return bad("OPTION:MIN:MAX with MIN below MAX");
      o.plan.params.push_back(*param);
    } else if (name == "--iterations") {
      // The assignment inside the condition also records that the option was seen, which the check
      // for required options after the loop relies on.
      if (!(haveIterations = whole(1, 1'000'000, o.plan.iterations))) return bad("a whole number 1..1000000");
    } else if (name == "--pairs") {
      if (!(havePairs = whole(1, 100'000, o.plan.pairs))) return bad("a whole number 1..100000");
    } else if (name == "--seed") {
      if (!(haveSeed = whole(0, 4294967295LL, o.plan.seed))) return bad("a whole number 0..4294967295");
    } else if (name == "--moves") {
      if (!whole(1, 1'000'000, o.moves)) return bad("a whole number 1..1000000");
    } else if (name == "--jobs") {
      if (!whole(1, 1024, o.jobs)) return bad("a whole number 1..1024");
    } else if (name == "--by") {
      if (value != "result" && value != "score") return bad("'result' or 'score'");
      o.plan.by = value == "score" ? TuneBy::Score : TuneBy::Result;
    } else if (name == "--a" || name == "--c" || name == "--A") {
      const auto x = decimal(value);
      // --A may be 0, while --a and --c must be above it: "--A 0" passes and "--c 0" is refused.
      if (!x || *x < 0 || (name != "--A" && *x == 0)) return bad(name == "--A" ? "a number >= 0" : "a number > 0");
      (name == "--a" ? o.plan.gains.a : name == "--c" ? o.plan.gains.c : o.plan.gains.A) = *x;
    } else if (name == "--csv" || name == "--resume" || name == "--report") {
      // An empty name has to be refused, because later code reads an empty path as no file wanted.
      if (value.empty()) return bad("a file name");
      if (name == "--report") {
        o.reportPath = value;
      } else {
        // This also refuses the same option given twice, such as two --csv.
        if (!o.csvPath.empty()) {
          std::fprintf(stderr, "--csv and --resume name the one trace: give one of them\n");
          return false;
        }
        o.csvPath = value;
        o.resume = name == "--resume";
      }
    } else {
      std::fprintf(stderr, "unknown option '%s'\n%s", printableText(name).c_str(), Usage);
      return false;
    }
  }
  // Exactly one --ai-cmd can stand for --ai. With two of them there is no telling which to tune,
  // so the check below asks for --ai.
  if (!o.ai && external.commandAis.size() == 1) o.ai = aiChoiceOf(external, external.commandAis.front());
  if (!o.ai || o.plan.params.empty() || !haveIterations || !havePairs || !haveSeed) {
    std::fprintf(stderr, "--ai, --param, --iterations, --pairs and --seed are required\n%s%s", Usage, AiOptionsUsage);
    return false;
  }
  if (!o.ai->isExternal()) {
    std::fprintf(stderr, "%s is a built-in AI: only an external AI declares options to tune\n",
                 printableText(o.ai->name).c_str());
    return false;
  }
  return true;
}

// The tuned AI at `values` of its options, as an entry of the registry of its own (named after
// the probe, `side`, which no file shows).
AiChoice settingOf(AiRegistry& ais, const TuneOptions& o, const char* side, const std::vector<double>& values) {
  // A copy of the entry, so the AI being tuned keeps its own name and settings while the probes
  // get theirs.
  ExternalAiSpec entry = *ais.external(o.ai->number);
  entry.name += std::string(" ") + side;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const TuneParam& p = o.plan.params[i];
    // values[i] belongs to params[i]. An option the entry already sets is overwritten in place
    // rather than listed twice, and settings that are not tuned stay: depth=4 with w tuned to 1.5
    // gives depth=4 and w=1.5.
    const auto set = std::find_if(entry.settings.begin(), entry.settings.end(),
                                  [&](const OptionSetting& s) { return s.name == p.option; });
    if (set != entry.settings.end())
      set->value = values[i];
    else
      entry.settings.push_back({p.option, values[i]});
  }
  const int number = ais.addExternal(entry);
  return {std::to_string(number), entry.name, number, &ais};
}

// The paired games of one iteration: the AI set to `plus` against it set to `minus`.
std::optional<PairedTotals> playProbes(AiRegistry& ais, const TuneOptions& o, std::uint32_t gamesSeed, const std::vector<double>& plus,
                                       const std::vector<double>& minus) {
  TournamentPlan plan;
  // The order matters: the plus side is entry 0 and the minus side entry 1, and the results are
  // read back by these indexes below.
  plan.ais = {settingOf(ais, o, "+", plus), settingOf(ais, o, "-", minus)};
  plan.info = {gamesSeed, o.moves};
  // Games 0 to pairs - 1, all from the one seed of this iteration.
  for (int g = 0; g < o.plan.pairs; ++g) plan.games.push_back(g);
  plan.jobs = o.jobs;
  RunResults results;
  if (!playTournament(plan, results)) return std::nullopt;
  PairedTotals totals;
  // Index g holds the same game in both lists, so the scores can be compared pair by pair.
  for (int g = 0; g < o.plan.pairs; ++g) {
    totals.plus.push_back(results.ais[0].games[g].totalScore);
    totals.minus.push_back(results.ais[1].games[g].totalScore);
  }
  return totals;
}

// Each option's value where the run starts: the AI's own (its entry's setting, else the default
// it declares), kept within the range searched. The program is asked once for its options, and
// an option it does not declare is refused before any game.
bool startingValues(const TuneOptions& o, std::vector<double>& values) {
  // Appends one value per tuned option in the order of the plan's params, so `values` must come in
  // empty for the indexes to match.
  const ExternalAiSpec& entry = *o.ai->registry->external(o.ai->number);
  const ExternalGreeting greeting = readExternalGreeting(entry);
  if (!greeting.ok) {
    std::fprintf(stderr, "tune: %s %s\n", printableText(entry.name).c_str(), printableText(greeting.fault).c_str());
    return false;
  }
  for (const TuneParam& p : o.plan.params) {
    const auto declared = std::find_if(greeting.options.begin(), greeting.options.end(),
                                       [&](const OptionDeclaration& d) { return d.name == p.option; });
    if (declared == greeting.options.end()) {
      std::string names;
      for (const OptionDeclaration& d : greeting.options) names += (names.empty() ? "" : ", ") + d.name;
      std::fprintf(stderr, "tune: %s declares no option '%s' (its options: %s)\n", printableText(entry.name).c_str(),
                   p.option.c_str(), names.empty() ? "none" : names.c_str());
      return false;
    }
    const auto set = std::find_if(entry.settings.begin(), entry.settings.end(),
                                  [&](const OptionSetting& s) { return s.name == p.option; });
    // A setting of 12 searched over 1..8 starts at 8. clamp needs p.min not above p.max, which
    // parseParam has made sure of.
    values.push_back(std::clamp(set != entry.settings.end() ? set->value : declared->defaultValue, p.min, p.max));
  }
  return true;
}

// The values as OPTION=VALUE in the order of the params, to six significant digits: 1.23456789 is
// shown as 1.23457.
std::string tunedLine(const TunePlan& plan, const std::vector<double>& values) {
  std::string line = "tuned:";
  for (std::size_t i = 0; i < values.size(); ++i) {
    char value[40];
    std::snprintf(value, sizeof value, "%.6g", values[i]);
    line += " " + plan.params[i].option + "=" + value;
  }
  return line + "\n";
}
}  // namespace

// Runs the stages in an order that fails early: options, output paths, the AI's declared options,
// the old trace, and only then the games. The trace file is not written until all of the checks
// before it have passed.
int tuneCommand(Console& console, const Args& args, AiRegistry& ais) {
  TuneOptions o;
  if (!parseOptions(args, ais, o)) return ExitUsage;

  // Every output is checked before the first game.
  const WriteMode newFile = o.overwrite ? WriteMode::Replace : WriteMode::CreateNew;
  for (const auto& [path, what] : {std::pair{o.csvPath, "trace"}, std::pair{o.reportPath, "report"}}) {
    // The trace being resumed is expected to exist, so it is checked as a file to replace even
    // without --overwrite. An existing report still needs --overwrite, resumed or not.
    const FileError taken = path.empty() ? FileError{} : checkOutputTarget(path, o.resume && path == o.csvPath ? WriteMode::Replace : newFile);
    if (taken) {
      std::fprintf(stderr, "%s: cannot write the %s: %s\n", printableText(path).c_str(), what,
                   describeInEnglish(taken).c_str());
      return ExitFailure;
    }
  }
  std::vector<double> values;
  if (!startingValues(o, values)) return ExitFailure;

  // A resumed run goes on from its trace's last values.
  std::vector<TuneIteration> done;
  if (o.resume) {
    // A trace over the limit is refused rather than read in part, since a partial one would lack
    // the latest iterations and the run would go on from old values.
    const InputFile file = readInputFile(o.csvPath, TraceFileLimit, PastLimit::Refuse);
    std::string error = file.error ? describeInEnglish(file.error) : "";
    // The outcome is judged by the error text alone, and parsing is skipped after a failed read so
    // that the reason for it is kept.
    if (!file.error) parseTuneTrace(file.bytes, o.plan.params, done, error);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: cannot resume: %s\n", printableText(o.csvPath).c_str(), error.c_str());
      return ExitFailure;
    }
  }
  // A trace with a header and no finished row leaves `done` empty, and the run then starts from
  // the AI's own values.
  if (!done.empty()) values = done.back().next;
  // The trace begins as the header and the rows resumed (without a row a stop cut short).
  if (!o.csvPath.empty()) {
    // Rewriting the file from the parsed rows means the next row appended starts on a line of its
    // own, not behind half a row.
    std::string trace = tuneTraceHeader(o.plan.params);
    for (const TuneIteration& it : done) trace += tuneTraceRow(it);
    if (const FileError error = writeOutputFile(o.csvPath, trace, o.resume ? WriteMode::Replace : newFile)) {
      std::fprintf(stderr, "%s: cannot write the trace: %s\n", printableText(o.csvPath).c_str(),
                   describeInEnglish(error).c_str());
      return ExitFailure;
    }
  }

  const bool shown = isatty(STDERR_FILENO);
  // The number of iterations already done is where counting goes on: with 12 rows resumed, the
  // first new one has k = 12 and is shown as 13.
  const bool finished = runTune(
      o.plan, static_cast<int>(done.size()), values,
      [&](std::uint32_t seed, const std::vector<double>& plus, const std::vector<double>& minus) {
        return playProbes(ais, o, seed, plus, minus);
      },
      [&](const TuneIteration& it) {
        // Kept in memory even when no trace is written, because the report and the final line are
        // made from `done`.
        done.push_back(it);
        if (!o.csvPath.empty()) {
          // Returning false on a failed write asks runTune to stop, as further iterations could
          // not be recorded.
          if (const FileError error = appendToFile(o.csvPath, tuneTraceRow(it))) {
            std::fprintf(stderr, "%s: cannot write the trace: %s\n", printableText(o.csvPath).c_str(),
                         describeInEnglish(error).c_str());
            return false;
          }
        }
        // The carriage return rewrites the same terminal line, and the trailing spaces cover what
        // a longer earlier one left.
        if (shown)
          std::fprintf(stderr, "\rtune: iteration %d/%d, + %d - %d = %d   ", it.k + 1, o.plan.iterations, it.plusWins,
                       it.minusWins, it.ties);
        return true;
      });
  if (shown) std::fputs("\n", stderr);
  // The iterations counted here include the resumed ones. The hint about --resume is left out when
  // there is no trace to resume from.
  if (!finished) {
    std::fprintf(stderr, "tune: stopped after %zu iterations%s\n", done.size(),
                 o.csvPath.empty() ? "" : "; --resume goes on from the trace");
    return ExitFailure;
  }
  if (!o.reportPath.empty()) {
    std::string html, error;
    // The page is built in memory first, so a failure here leaves an existing report untouched.
    if (!buildTuneReport(o.plan, *o.ai, done, html, error)) {
      std::fprintf(stderr, "%s: no report: %s\n", printableText(o.reportPath).c_str(), error.c_str());
      return ExitFailure;
    }
    if (const FileError e = writeOutputFile(o.reportPath, html, newFile)) {
      std::fprintf(stderr, "%s: cannot write the report: %s\n", printableText(o.reportPath).c_str(),
                   describeInEnglish(e).c_str());
      return ExitFailure;
    }
  }
  // The one line on standard output; progress and errors go to standard error, so the result can
  // be piped.
  console.print("%s", tunedLine(o.plan, done.empty() ? values : done.back().next).c_str());
  return ExitOk;
}

}  // namespace cli
