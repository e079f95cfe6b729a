// `compare`: several AIs play the same seeded games on every core; the summary sets them side
// by side with confidence intervals, the CSV and the report keep every game.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "sys/console.h"
#include "commands/commands.h"
#include "results/comparison_summary.h"
#include "results/output_names.h"
#include "play/progress_pace.h"
#include "play/replay_files.h"
#include "play/run_options.h"
#include "results/run_outputs.h"
#include "play/tournament.h"
#include "stats/sprt.h"

namespace cli {

namespace {
constexpr const char* Usage =
    "usage: tokokupuro-cli compare --ai A,B[,C...] --games G --seed S [--moves M] [--jobs J]\n"
    "                              [--shard K/N] [--csv FILE] [--report FILE.html] [--save-replays DIR]\n"
    "                              [--fault-log DIR] [--overwrite]\n"
    "                              [--sprt [--s0 P] [--s1 P] [--alpha P] [--beta P]]\n";

// Games done, rate and time left for a person watching; nothing when standard error is a
// file or a pipe.
class Progress {
 public:
  Progress() : shown_(isatty(STDERR_FILENO)), start_(std::chrono::steady_clock::now()) {}
  // `sprt`: the sequential test so far, shown beside the games when there is one.
  void update(int done, int total, const Sprt* sprt = nullptr) {
    if (!shown_ || (finished_ && done == total) || !pace_.due(done == total)) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double rate = seconds > 0 ? done / seconds : 0;
    const int left = rate > 0 ? static_cast<int>((total - done) / rate + 0.5) : 0;
    std::fprintf(stderr, "\rcompare: %d/%d games, %.2f games/s, about %dm%02ds left", done, total, rate, left / 60,
                 left % 60);
    if (sprt) {
      std::fprintf(stderr, "; LLR %.3f (bounds %.3f, %.3f) after %d games", sprt->llr(),
                   sprt->settings().lowerBound(), sprt->settings().upperBound(), sprt->games());
    }
    std::fputs("   ", stderr);
    finished_ = done == total;
  }
  ~Progress() {
    if (shown_) std::fputs(finished_ ? "\n" : " stopped\n", stderr);
  }

 private:
  bool shown_;
  bool finished_ = false;
  std::chrono::steady_clock::time_point start_;
  ProgressPace pace_;
};
std::string sprtText(const Sprt& sprt, SprtDecision decision, int cap) {
  const SprtSettings& s = sprt.settings();
  char text[512];
  const int n = std::snprintf(text, sizeof text,
                              "sprt: H0 s0 = %.3f against H1 s1 = %.3f, alpha %.3f, beta %.3f: bounds %.3f and %.3f\n",
                              s.s0, s.s1, s.alpha, s.beta, s.lowerBound(), s.upperBound());
  std::string out(text, static_cast<std::size_t>(n));
  if (decision == SprtDecision::AcceptH1) {
    std::snprintf(text, sizeof text, "sprt: H1 accepted: the LLR %.3f reached the upper bound\n", sprt.llr());
  } else if (decision == SprtDecision::AcceptH0) {
    std::snprintf(text, sizeof text, "sprt: H0 accepted: the LLR %.3f reached the lower bound\n", sprt.llr());
  } else {
    std::snprintf(text, sizeof text, "sprt: no decision: the cap of %d games came first, the LLR %.3f between the bounds\n",
                  cap, sprt.llr());
  }
  out += text;
  std::snprintf(text, sizeof text, "sprt: %d games played\n", sprt.games());
  return out + text;
}
}  // namespace

int compareCommand(Console& console, const Args& args, AiRegistry& ais) {
  RunOptions options;
  if (!parseRunOptions(args, ais, RunCommand::Compare, Usage, options)) return ExitUsage;
  const WriteMode mode = outputMode(options.overwrite);

  TournamentPlan plan;
  plan.ais = options.ais;
  plan.info = {options.seed, options.moves};
  plan.games = gamesToPlay(options);
  plan.jobs = options.jobs;
  plan.replayMode = mode;

  // Every output is checked before the games, so a bad or taken path costs no playing time.
  if (!options.replayDir.empty()) {
    std::vector<std::string> all;
    for (const AiChoice& ai : plan.ais) {
      plan.replayPaths.emplace_back();
      for (int game : plan.games)
        plan.replayPaths.back().push_back(replayPath(options.replayDir, ai, options.seed, game));
      all.insert(all.end(), plan.replayPaths.back().begin(), plan.replayPaths.back().end());
    }
    if (namesAReplay(options.csvPath, "--csv", all) || namesAReplay(options.reportPath, "--report", all))
      return ExitFailure;
    if (!prepareReplayFolder(options.replayDir, all, mode)) return ExitFailure;
  }
  FaultLog faultLog("compare", options.faultLogDir, mode);
  if (!faultLog.prepare(plan.ais, options.seed, [&options](int game) { return options.shard.has(game) && game < options.games; }))
    return ExitFailure;
  plan.faultLog = &faultLog;
  RunOutputs outputs;
  if (!outputs.open(options.csvPath, options.reportPath, mode)) return ExitFailure;

  RunResults results;
  std::optional<Sprt> sprt;
  SprtDecision decision = SprtDecision::Continue;
  if (options.sprt) {
    sprt.emplace(*options.sprt);
    // Game by game in game order, so the stopping game is the same for any number of workers.
    plan.stopAfter = [&](int slot) {
      decision = sprt->add(gameScore(results.ais[0].games[slot].totalScore, results.ais[1].games[slot].totalScore));
      return decision != SprtDecision::Continue;
    };
  }
  bool played = false;
  {
    Progress progress;
    played = playTournament(plan, results, [&](int done, int total) {
      progress.update(done, total, sprt ? &*sprt : nullptr);
    });
  }
  const bool faultsKept = faultLog.finish();
  if (!played) {
    std::fprintf(stderr, "compare: stopped early; no summary, CSV or report was written\n");
    return ExitFailure;
  }

  std::string text;
  if (options.shard.count > 1) {
    text = "shard " + std::to_string(options.shard.index) + "/" + std::to_string(options.shard.count) + ": " +
           std::to_string(plan.games.size()) + " of " + std::to_string(options.games) + " games\n";
  }
  if (sprt) text += sprtText(*sprt, decision, options.games);
  text += summaryText(compareResults(results));
  // The files before the summary: a reader of standard output that has gone away ends the
  // program at the first line printed, and a summary that cannot be written fails the run in
  // main; the games are in the files either way.
  const bool written = outputs.write(results);
  console.print("%s", text.c_str());
  return written && faultsKept ? ExitOk : ExitFailure;
}

}  // namespace cli
