// `selfplay`: an AI plays whole games alone, as if the C key and then the drop key were
// pressed for every pair, and the results are summed up.
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "sys/console.h"
#include "commands/commands.h"
#include "results/figure_sums.h"
#include "results/game_csv.h"
#include "results/output_names.h"
#include "play/progress_pace.h"
#include "play/fault_log.h"
#include "play/replay_files.h"
#include "play/run_options.h"
#include "stats/decision_times.h"
#include "sys/printable_text.h"

namespace cli {

namespace {
constexpr const char* Usage =
    "usage: tokokupuro-cli selfplay --ai N|NAME --games G --seed S [--moves M] [--save-replays DIR] [--csv "
    "FILE]\n                                [--fault-log DIR] [--overwrite]\n"
    "       (--ai-cmd \"PROGRAM ARGS\" may stand for --ai)\n";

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

// The run's figures as the game table writes them for selfplay, after the AI and its games.
void printSummary(const RunOptions& o, const AiGames& run, const DecisionTimes& decisions, Console& console) {
  console.print("ai: %s %s\n", run.ai.id.c_str(), printableText(run.ai.name).c_str());
  console.print("games: %zu (seed %u, at most %d moves)\n", run.games.size(), o.seed, o.moves);
  std::string text;
  for (const GameFigure& figure : gameFigures()) {
    const FigureSums sums = sumUp(figure, run, &decisions);
    if (figure.selfplayText && shownFor(figure, sums)) text += filledIn(figure.selfplayText, sums);
  }
  console.print("%s", text.c_str());
}
}  // namespace

int selfplayCommand(Console& console, const Args& args, AiRegistry& ais) {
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
  Console quiet(nullptr);  // the AI's own lines go nowhere
  const MoveChooser chooser = chooserOf(player, quiet);
  const auto game = std::make_unique<GameState>();
  {
    Progress progress(options.games);
    for (int i = 0; i < options.games && replaysSaved; ++i) {
      GameWatch watch;
      watch.onMove = [&](int move) { progress.update(i, move); };
      watch.onMissed = [&](const MissedDecision& missed) { faultLog.add(ai, 0, options.seed, i, missed); };
      records.push_back(playSeededGame(chooser, options.seed, i, options.moves, *game, watch));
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
  // The console is quiet while playing, so an external AI's faults are summed up with the rest.
  AiGames run{ai, std::move(records), {}, 0};
  if (player->isExternal()) run.externalFaults = player->faults();
  for (const GameRecord& r : run.games) *run.wrongAnswers += r.wrongAnswers;
  printSummary(options, run, decisions, console);
  return replaysSaved && csvWritten && faultsKept ? ExitOk : ExitFailure;
}

}  // namespace cli
