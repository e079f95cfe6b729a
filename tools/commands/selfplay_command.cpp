// `selfplay`: an AI plays whole games alone, as if the C key and then the drop key were
// pressed for every pair, and the results are summed up.
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "sys/console.h"
#include "commands/commands.h"
#include "results/comparison_summary.h"
#include "results/game_csv.h"
#include "results/output_names.h"
#include "play/progress_pace.h"
#include "play/fault_log.h"
#include "play/replay_files.h"
#include "play/run_options.h"
#include "stats/decision_times.h"
#include "stats/stats.h"
#include "sys/printable_text.h"

namespace cli {

namespace {
constexpr const char* Usage =
    "usage: tokokupuro-cli selfplay --ai N|NAME --games G --seed S [--moves M] [--save-replays DIR] [--csv "
    "FILE]\n                                [--fault-log DIR] [--overwrite]\n"
    "       (--ai-cmd \"PROGRAM ARGS\" may stand for --ai)\n";

template <typename Field>
std::vector<double> column(const std::vector<GameRecord>& records, Field field) {
  std::vector<double> values;
  for (const GameRecord& r : records) values.push_back(field(r));
  return values;
}

// Progress for a person watching; nothing when standard error is a file or a pipe.
class Progress {
 public:
  explicit Progress(int games) : games_(games), shown_(isatty(STDERR_FILENO)) {}
  void update(int game, int move) {
    if (shown_ && pace_.due(false))
      std::fprintf(stderr, "\rselfplay: game %d/%d, move %d   ", game + 1, games_, move + 1);
  }
  void gameOver() { ++done_; }
  // A run that a replay it could not save stopped early does not end on the full count.
  ~Progress() {
    if (!shown_) return;
    if (done_ == games_)
      std::fprintf(stderr, "\rselfplay: %d games done              \n", games_);
    else
      std::fprintf(stderr, "\rselfplay: %d of %d games done, stopped   \n", done_, games_);
  }

 private:
  int games_;
  int done_ = 0;
  bool shown_;
  ProgressPace pace_;
};

void printSummary(const RunOptions& o, const std::vector<GameRecord>& records,
                  const DecisionTimes& decisions) {
  const auto scores = column(records, [](const GameRecord& r) { return r.totalScore; });
  const auto chains = column(records, [](const GameRecord& r) { return r.longestChain; });
  const auto moves = column(records, [](const GameRecord& r) { return r.moves; });
  const auto toppedOut =
      std::count_if(records.begin(), records.end(), [](const GameRecord& r) { return r.toppedOut; });

  const AiChoice& ai = o.ais.front();
  consolePrintf("ai: %s %s\n", ai.id.c_str(), printableText(ai.name).c_str());
  consolePrintf("games: %zu (seed %u, at most %d moves)\n", records.size(), o.seed, o.moves);
  consolePrintf("total score: mean %.2f, median %.1f, max %.0f\n", mean(scores), median(scores),
                maximum(scores));
  consolePrintf("longest chain of a game: mean %.2f, max %.0f\n", mean(chains), maximum(chains));
  consolePrintf("moves survived: mean %.2f (%td games ended with cell (3,12) filled)\n", mean(moves),
                toppedOut);
  consolePrintf("decision time: median %.3f ms, max %.3f ms\n", decisions.medianMs(), decisions.maxMs());
  consolePrintf("replays that rebuild differently: %td of %zu games\n",
                std::count_if(records.begin(), records.end(),
                              [](const GameRecord& r) { return r.rebuildsDifferently; }),
                records.size());
}
}  // namespace

int selfplayCommand(const Args& args, AiRegistry& ais) {
  RunOptions options;
  if (!parseRunOptions(args, ais, RunCommand::Selfplay, Usage, options)) return ExitUsage;
  const AiChoice& ai = options.ais.front();
  const WriteMode mode = outputMode(options.overwrite);

  // Every output is checked before the games, so a bad or taken path costs no playing time.
  std::vector<std::string> replayPaths;
  if (!options.replayDir.empty()) {
    for (int i = 0; i < options.games; ++i)
      replayPaths.push_back(replayPath(options.replayDir, ai, options.seed, i));
    if (namesAReplay(options.csvPath, "--csv", replayPaths)) return ExitFailure;
    if (!prepareReplayFolder(options.replayDir, replayPaths, mode)) return ExitFailure;
  }
  FaultLog faultLog("selfplay", options.faultLogDir, mode);
  if (!faultLog.prepare(options.ais, options.seed, [&options](int game) { return game < options.games; }))
    return ExitFailure;
  OutputFile csv;
  if (!options.csvPath.empty()) {
    if (const FileError error = csv.open(options.csvPath, mode)) {
      std::fprintf(stderr, "%s: cannot write the CSV file: %s\n", options.csvPath.c_str(),
                   describeInEnglish(error).c_str());
      return ExitFailure;
    }
  }

  std::vector<GameRecord> records;
  DecisionTimes decisions;  // of every game, apart from the records
  bool replaysSaved = true;
  const auto player = ai.player();
  const auto game = std::make_unique<GameState>();
  {
    Progress progress(options.games);
    const ConsoleSilence silence;  // the AIs' own lines
    for (int i = 0; i < options.games && replaysSaved; ++i) {
      GameWatch watch;
      watch.onMove = [&](int move) { progress.update(i, move); };
      watch.onMissed = [&](const MissedDecision& missed) { faultLog.add(ai, 0, options.seed, i, missed); };
      records.push_back(playSeededGame(chooserOf(player), options.seed, i, options.moves, *game, watch));
      progress.gameOver();
      std::vector<double>& times = records.back().decisionMs;
      for (const double ms : times) decisions.add(ms);
      times = std::vector<double>();
      if (!replayPaths.empty()) replaysSaved = saveGameReplay(*game, replayPaths[i], mode);
    }
  }
  const bool faultsKept = faultLog.finish();
  // The CSV before the summary: a reader of standard output that has gone away ends the
  // program at the first line printed, and the games must be in the file by then.
  bool csvWritten = true;
  if (csv.isOpen()) {
    const RunInfo info{options.seed, options.moves};
    std::string text = csvHeader();
    for (const GameRecord& r : records) text += csvRow(ai, info, r);
    FileError error = csv.append(text);
    if (!error) error = csv.commit();
    if (error) {
      std::fprintf(stderr, "%s: cannot write the CSV file: %s\n", options.csvPath.c_str(),
                   describeInEnglish(error).c_str());
      csvWritten = false;
    }
  }
  printSummary(options, records, decisions);
  // The console is quiet while playing, so an external AI's faults are summed up here.
  if (player->isExternal())
    consolePrintf("external AI faults: %d (each a decision with no move%s)\n", player->faults(),
                  player->faults() > 0 ? FaultLogHint : "");
  const long wrongAnswers = std::accumulate(records.begin(), records.end(), 0L,
                                            [](long sum, const GameRecord& r) { return sum + r.wrongAnswers; });
  if (wrongAnswers > 0 || player->isExternal())
    consolePrintf("answers not one of the 22 placements: %ld (the pair stayed where it was%s)\n", wrongAnswers,
                  wrongAnswers > 0 ? FaultLogHint : "");
  return replaysSaved && csvWritten && faultsKept ? ExitOk : ExitFailure;
}

}  // namespace cli
