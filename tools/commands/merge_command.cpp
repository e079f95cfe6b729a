// `merge`: the CSV files of the shards of one comparison, put back together into the summary,
// CSV and report that the comparison would have given as one run.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <unordered_map>

#include "sys/console.h"
#include "commands/commands.h"
#include "results/comparison_summary.h"
#include "sys/input_file.h"
#include "sys/printable_text.h"
#include "results/game_csv.h"
#include "play/replay_files.h"
#include "results/run_outputs.h"

namespace cli {

namespace {
constexpr const char* Usage =
    "usage: tokokupuro-cli merge [--csv FILE] [--report FILE.html] [--overwrite] SHARD.csv...\n";

constexpr std::size_t CsvFileLimit = std::size_t{1} << 30;

struct MergeOptions {
  std::vector<std::string> inputs;
  std::string csvPath;
  std::string reportPath;
  bool overwrite = false;
};

bool parseMergeOptions(const Args& args, MergeOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--overwrite") {
      o.overwrite = true;
    } else if (arg == "--csv" || arg == "--report") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        std::fprintf(stderr, "%.*s: expected a path\n%s", static_cast<int>(arg.size()), arg.data(), Usage);
        return false;
      }
      (arg == "--csv" ? o.csvPath : o.reportPath) = args[++i];
    } else if (arg.starts_with("--")) {
      std::fprintf(stderr, "unknown option '%.*s'\n%s", static_cast<int>(arg.size()), arg.data(), Usage);
      return false;
    } else {
      o.inputs.emplace_back(arg);
    }
  }
  if (o.inputs.empty()) {
    std::fprintf(stderr, "no CSV files to merge\n%s", Usage);
    return false;
  }
  return true;
}

// A name of a shard as a message shows it; file names are shown whole, as printable text.
std::string shown(std::string_view text) { return cutPrintable(text, 80); }

// Puts the rows of all files into one run: one seed and move limit, every AI under one name,
// at most MostAisInRun AIs, every game once per AI, every AI with the same games, and no game
// left out from game 1 to the last. Games after the last are beyond notice: the files do not
// say how many were played. Memory grows with the rows, whatever their game numbers.
bool collect(const std::vector<std::pair<std::string, std::vector<CsvGame>>>& files, RunResults& results) {
  // fileOf[a][i]: the index of the file that holds results.ais[a].games[i].
  std::vector<std::vector<std::size_t>> fileOf;
  std::unordered_map<std::string, std::size_t> aiIndex;  // id -> index in results.ais
  std::vector<std::size_t> namedIn;                      // by AI: the file that first named it
  bool first = true;
  for (std::size_t f = 0; f < files.size(); ++f) {
    const auto& [path, rows] = files[f];
    for (const CsvGame& row : rows) {
      if (first) results.info = row.info, first = false;
      if (row.info.seed != results.info.seed || row.info.moveLimit != results.info.moveLimit) {
        std::fprintf(stderr,
                     "%s: game %d has seed %u and move limit %d, another file seed %u and move limit %d\n",
                     printableText(path).c_str(), row.record.game + 1, row.info.seed, row.info.moveLimit,
                     results.info.seed, results.info.moveLimit);
        return false;
      }
      const auto [at, added] = aiIndex.try_emplace(row.ai.id, results.ais.size());
      if (added) {
        if (results.ais.size() == static_cast<std::size_t>(MostAisInRun)) {
          std::fprintf(stderr, "%s: AI %s is one AI more than the %d that one run compares\n",
                       printableText(path).c_str(), row.ai.id.c_str(), MostAisInRun);
          return false;
        }
        results.ais.push_back({row.ai, {}, {}, {}});
        fileOf.emplace_back();
        namedIn.push_back(f);
      }
      AiGames& ai = results.ais[at->second];
      // Another AI list or build numbers the AIs differently: AI 8 of one is not AI 8 of another.
      if (ai.ai.name != row.ai.name) {
        std::fprintf(stderr, "%s: AI %s is '%s' there but '%s' in %s: were the shards run with other AIs?\n",
                     printableText(path).c_str(), row.ai.id.c_str(), shown(row.ai.name).c_str(),
                     shown(ai.ai.name).c_str(), printableText(files[namedIn[at->second]].first).c_str());
        return false;
      }
      ai.games.push_back(row.record);
      fileOf[at->second].push_back(f);
    }
  }
  for (std::size_t a = 0; a < results.ais.size(); ++a) {
    AiGames& ai = results.ais[a];
    // In game order, a game's rows in file order: the second of two is the one to name.
    std::vector<std::size_t> order(ai.games.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return ai.games[x].game < ai.games[y].game; });
    std::vector<GameRecord> sorted;
    sorted.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      const GameRecord& game = ai.games[order[i]];
      if (i > 0 && game.game == sorted.back().game) {
        std::fprintf(stderr, "%s: AI %s game %d is also in %s\n",
                     printableText(files[fileOf[a][order[i]]].first).c_str(), ai.ai.id.c_str(), game.game + 1,
                     printableText(files[fileOf[a][order[i - 1]]].first).c_str());
        return false;
      }
      sorted.push_back(game);
    }
    ai.games = std::move(sorted);
  }
  if (results.ais.empty()) return true;
  const AiGames& reference = results.ais.front();
  for (const AiGames& ai : results.ais) {
    for (std::size_t i = 0; i < std::max(ai.games.size(), reference.games.size()); ++i) {
      // Both lists ascend and agree before i, so the lower of the two games is the one that
      // only one of the AIs played.
      const int ours = i < ai.games.size() ? ai.games[i].game : INT_MAX;
      const int theirs = i < reference.games.size() ? reference.games[i].game : INT_MAX;
      if (ours != theirs) {
        const bool referenceOnly = theirs < ours;
        std::fprintf(stderr,
                     "game %d is played by AI %s but not by AI %s: were the shards run with other AIs?\n",
                     std::min(ours, theirs) + 1, (referenceOnly ? reference : ai).ai.id.c_str(),
                     (referenceOnly ? ai : reference).ai.id.c_str());
        return false;
      }
    }
  }
  // Ascending and each once: the first game out of place tells which is missing.
  for (std::size_t i = 0; i < reference.games.size(); ++i) {
    if (reference.games[i].game != static_cast<int>(i)) {
      std::fprintf(stderr, "game %zu is missing: was a shard left out?\n", i + 1);
      return false;
    }
  }
  return true;
}
}  // namespace

int mergeCommand(Console& console, const Args& args, AiRegistry&) {
  MergeOptions options;
  if (!parseMergeOptions(args, options)) return ExitUsage;

  std::vector<std::pair<std::string, std::vector<CsvGame>>> files;
  for (const std::string& path : options.inputs) {
    const InputFile file = readInputFile(path, CsvFileLimit, PastLimit::Refuse);
    if (file.error) {
      std::fprintf(stderr, "%s: cannot read the CSV file: %s\n", printableText(path).c_str(),
                   describeInEnglish(file.error).c_str());
      return ExitFailure;
    }
    std::vector<CsvGame> rows;
    std::string error;
    if (!parseGameCsv(file.bytes, rows, error)) {
      std::fprintf(stderr, "%s: %s\n", printableText(path).c_str(), error.c_str());
      return ExitFailure;
    }
    files.emplace_back(path, std::move(rows));
  }
  RunResults results;
  if (!collect(files, results)) return ExitFailure;
  if (results.ais.empty()) {
    std::fprintf(stderr, "the CSV files hold no games\n");
    return ExitFailure;
  }

  RunOutputs outputs;
  if (!outputs.open(options.csvPath, options.reportPath, outputMode(options.overwrite))) return ExitFailure;
  // The files before the summary: a reader of standard output that has gone away ends the
  // program at the first line printed, and a summary that cannot be written fails the run in
  // main; the games are in the files either way.
  const bool written = outputs.write(results);
  console.print("%s", summaryText(compareResults(results)).c_str());
  return written ? ExitOk : ExitFailure;
}

}  // namespace cli
