// `selfplay`: an AI plays whole games alone, as if the C key and then the drop key were
// pressed for every pair, and the results are summed up.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <random>

#include "ai/registry.h"
#include "ai/runner.h"
#include "ai_choice.h"
#include "board/console.h"
#include "commands.h"
#include "game/turn.h"
#include "selfplay_replays.h"

namespace cli {

namespace {
constexpr int ReplayMoveLimit = 127;  // a replay's move count is one signed byte

// The default for moves is the replay limit, so --save-replays works without --moves.
struct Options {
  int ai = 0;
  int games = 0;
  std::uint32_t seed = 0;
  int moves = ReplayMoveLimit;
  std::string replayDir;
  std::string csvPath;
};

// One game's results. decisionMs holds one entry per move played, so its size equals moves.
struct GameRecord {
  int moves = 0;
  int totalScore = 0;
  int longestChain = 0;
  int chainsFired = 0;
  bool toppedOut = false;  // ended because the spawn column's top visible cell was filled
  std::vector<double> decisionMs;
};

constexpr const char* Usage =
    "usage: tokokupuro-cli selfplay --ai N|NAME --games G --seed S [--moves M] [--save-replays DIR] [--csv "
    "FILE]\n"
    "       (--ai-cmd \"PROGRAM ARGS\" may stand for --ai)\n";

// Reads the options as pairs of name and value, and returns false at the first one it cannot use.
// When an option is repeated, the last one counts.
bool parseOptions(const Args& given, Options& o) {
  Args args = given;
  AiOptions ai;
  if (!takeAiOptions(args, ai)) return false;
  // A single AI given as a command stands in for --ai. With several there is no telling which
  // should play, so --ai has to choose, and an --ai read below replaces the choice made here.
  bool haveAi = ai.commandAis.size() == 1, haveGames = false, haveSeed = false;
  if (haveAi) o.ai = ai.commandAis.front();
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string_view name = args[i];
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "option '%.*s' needs a value\n%s", static_cast<int>(name.size()), name.data(),
                   Usage);
      return false;
    }
    const std::string_view value = args[i + 1];
    // Prints the allowed range itself, so callers need only return when the result is empty:
    // --games 0 is told that 1..1000000 was expected.
    auto number = [&](long long min, long long max) {
      const auto n = parseInteger(value, min, max);
      if (!n)
        std::fprintf(stderr, "%.*s: expected a whole number %lld..%lld, found '%.*s'\n",
                     static_cast<int>(name.size()), name.data(), min, max, static_cast<int>(value.size()),
                     value.data());
      return n;
    };
    if (name == "--ai") {
      const auto n = parseAiChoice(value);
      if (!n) return false;
      o.ai = *n;
      haveAi = true;
    } else if (name == "--games") {
      const auto n = number(1, 1'000'000);
      if (!n) return false;
      o.games = static_cast<int>(*n);
      haveGames = true;
    } else if (name == "--seed") {
      const auto n = number(0, 0xFFFFFFFFLL);
      if (!n) return false;
      o.seed = static_cast<std::uint32_t>(*n);
      haveSeed = true;
    } else if (name == "--moves") {
      const auto n = number(1, 1'000'000);
      if (!n) return false;
      o.moves = static_cast<int>(*n);
    } else if (name == "--save-replays") {
      o.replayDir = value;
    } else if (name == "--csv") {
      o.csvPath = value;
    } else {
      std::fprintf(stderr, "unknown option '%.*s'\n%s", static_cast<int>(name.size()), name.data(), Usage);
      return false;
    }
  }
  // Separate flags are needed because a value cannot show that it was given: 0 is a valid seed as
  // well as the default.
  if (!haveAi || !haveGames || !haveSeed) {
    std::fprintf(stderr, "--ai, --games and --seed are required\n%s%s", Usage, AiOptionsUsage);
    return false;
  }
  // Checked after the loop because the two options may come in either order.
  if (!o.replayDir.empty() && o.moves > ReplayMoveLimit) {
    std::fprintf(stderr, "--save-replays needs --moves of at most %d: a replay holds no more moves\n",
                 ReplayMoveLimit);
    return false;
  }
  return true;
}

// Takes its values by copy because it sorts them. An even count averages the middle two: 4, 1, 3,
// 2 sorts to 1, 2, 3, 4 and gives 2.5. No values give 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double maximum(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Collects one figure from each game as doubles, in game order, so that mean, median and maximum
// can serve integer fields too.
template <typename Field>
std::vector<double> column(const std::vector<GameRecord>& records, Field field) {
  std::vector<double> values;
  for (const GameRecord& r : records) values.push_back(field(r));
  return values;
}

double mean(const std::vector<double>& values) {
  // The starting value 0.0 makes the sum a double; a plain 0 would cut it to an integer at each
  // step.
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// Progress for a person watching; nothing when standard error is a file or a pipe.
class Progress {
 public:
  explicit Progress(int games) : games_(games), shown_(isatty(STDERR_FILENO)) {}
  void update(int game, int move) {
    // The carriage return writes each update over the one before, and the trailing spaces cover
    // what is left of a longer line.
    if (shown_) std::fprintf(stderr, "\rselfplay: game %d/%d, move %d   ", game + 1, games_, move + 1);
  }
  ~Progress() {
    if (shown_) std::fprintf(stderr, "\rselfplay: %d games done              \n", games_);
  }

 private:
  int games_;
  bool shown_;
};

// Game k of a seed draws its sequence from a generator seeded with (seed, k), so a game does
// not depend on how many games run before it.
GameRecord playGame(const Options& o, int gameIndex, GameState& g, Progress& progress) {
  std::seed_seq seeds{o.seed, static_cast<std::uint32_t>(gameIndex)};
  std::mt19937 random(seeds);
  initialiseGame(g, [&random] { return static_cast<std::uint32_t>(random()); });

  GameRecord record;
  const ConsoleSilence silence;
  for (int move = 0; move < o.moves; ++move) {
    progress.update(gameIndex, move);
    // Only the AI's call is timed; the drop and the chain that follows are left out. A steady
    // clock keeps changes to the system time out of the figures.
    const auto t0 = std::chrono::steady_clock::now();
    // An answer that is not one of the 22 placements leaves the pair at the spawn position.
    runAi(g, o.ai);
    const auto t1 = std::chrono::steady_clock::now();
    record.decisionMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());

    dropPair(g);
    // Taken before the loop below, which always ends in Control and so would hide whether the drop
    // set anything off.
    const bool fired = g.stepState != Control;
    // The step machine with its waits cut to nothing: the same steps, in the same order.
    while (g.stepState != Control) {
      g.stepTimer = 0;
      advanceChain(g);
    }
    ++record.moves;
    if (fired) {
      ++record.chainsFired;
      // Read once the steps are over, when the count covers the whole chain.
      record.longestChain = std::max(record.longestChain, g.chainCount);
    }
    // Tested only after the chain has run, since a cell filled by the drop may be cleared again. A
    // game that fills it on its last allowed move still counts as topped out.
    if (g.board.at(3, 12) != Empty) {
      record.toppedOut = true;
      break;
    }
  }
  record.totalScore = g.totalScore;
  return record;
}

void printSummary(const Options& o, const std::vector<GameRecord>& records) {
  // Decisions of all games are pooled, so the median is over moves and a long game weighs more
  // than a short one. The CSV gives the figures per game instead.
  std::vector<double> decisions;
  for (const GameRecord& r : records)
    decisions.insert(decisions.end(), r.decisionMs.begin(), r.decisionMs.end());
  const auto scores = column(records, [](const GameRecord& r) { return r.totalScore; });
  const auto chains = column(records, [](const GameRecord& r) { return r.longestChain; });
  const auto moves = column(records, [](const GameRecord& r) { return r.moves; });
  const auto toppedOut =
      std::count_if(records.begin(), records.end(), [](const GameRecord& r) { return r.toppedOut; });

  consolePrintf("ai: %d %s\n", o.ai, AiName(o.ai));
  consolePrintf("games: %zu (seed %u, at most %d moves)\n", records.size(), o.seed, o.moves);
  consolePrintf("total score: mean %.2f, median %.1f, max %.0f\n", mean(scores), median(scores),
                maximum(scores));
  consolePrintf("longest chain of a game: mean %.2f, max %.0f\n", mean(chains), maximum(chains));
  consolePrintf("moves survived: mean %.2f (%td games ended with cell (3,12) filled)\n", mean(moves),
                toppedOut);
  consolePrintf("decision time: median %.3f ms, max %.3f ms\n", median(decisions), maximum(decisions));
  // The console is quiet while playing, so an external AI's faults are summed up here.
  if (externalAiSpec(o.ai))
    consolePrintf("external AI faults: %d (each a decision with no move)\n", externalAiFaults(o.ai));
}

// One row per game; false when the file could not be written whole.
bool writeCsv(FILE* out, const std::vector<GameRecord>& records) {
  std::fprintf(
      out, "game,moves,total_score,longest_chain,chains_fired,ended_by,decision_ms_median,decision_ms_max\n");
  for (std::size_t i = 0; i < records.size(); ++i) {
    const GameRecord& r = records[i];
    // Games are numbered from 1 here, while the index that seeds the generator starts at 0: row 1
    // is the game seeded with (seed, 0).
    std::fprintf(out, "%zu,%d,%d,%d,%d,%s,%.3f,%.3f\n", i + 1, r.moves, r.totalScore, r.longestChain,
                 r.chainsFired, r.toppedOut ? "full" : "moves", median(r.decisionMs), maximum(r.decisionMs));
  }
  // The error flag has to be read before fclose, after which the stream is gone. fclose comes
  // first in the return so that it runs in any case, and its result counts because the last
  // buffered rows may fail only when they are flushed.
  const bool ok = std::ferror(out) == 0;
  return std::fclose(out) == 0 && ok;
}
}  // namespace

// Plays the games one after another, then prints the summary and writes the CSV. Unusable options
// return ExitUsage; an output that cannot be made or written returns ExitFailure.
int selfplayCommand(const Args& args) {
  Options options;
  if (!parseOptions(args, options)) return ExitUsage;
  // Both outputs are opened before the games, so a bad path costs no playing time.
  if (!options.replayDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.replayDir, error);
    if (error) {
      std::fprintf(stderr, "%s: cannot create the folder: %s\n", options.replayDir.c_str(),
                   error.message().c_str());
      return ExitFailure;
    }
  }
  FILE* csv = nullptr;
  // The file is opened only when a path was given, and mode "w" empties an existing one at once,
  // before the first game.
  if (!options.csvPath.empty() && !(csv = std::fopen(options.csvPath.c_str(), "w"))) {
    std::fprintf(stderr, "%s: cannot write the CSV file\n", options.csvPath.c_str());
    return ExitFailure;
  }

  std::vector<GameRecord> records;
  bool replaysSaved = true;
  GameState game;
  {
    // The block ends the progress display before the summary: its destructor writes the closing
    // line on leaving the scope.
    Progress progress(options.games);
    // A replay that cannot be saved stops the run, but the games played so far, that one included,
    // still reach the summary and the CSV. The exit code reports the failure at the end.
    for (int i = 0; i < options.games && replaysSaved; ++i) {
      records.push_back(playGame(options, i, game, progress));
      if (!options.replayDir.empty())
        replaysSaved = saveSelfplayReplay(game, options.replayDir, options.seed, i);
    }
  }
  printSummary(options, records);
  if (csv && !writeCsv(csv, records)) {
    std::fprintf(stderr, "%s: cannot write the CSV file\n", options.csvPath.c_str());
    return ExitFailure;
  }
  return replaysSaved ? ExitOk : ExitFailure;
}

}  // namespace cli
