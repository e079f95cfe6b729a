// `merge`: the CSV files of the shards of one comparison, put back together into the summary,
// CSV and report that the comparison would have given as one run.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>

#include "sys/console.h"
#include "commands/commands.h"
#include "results/comparison_summary.h"
#include "sys/input_file.h"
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

// Puts the rows of all files into one run: one seed and move limit, every AI under one name,
// every game once per AI, every AI with the same games, and no game left out from game 1 to
// the last. Games after the last are beyond notice: the files do not say how many were played.
bool collect(const std::vector<std::pair<std::string, std::vector<CsvGame>>>& files, RunResults& results) {
  // fileOf[a][game]: 1 + the index of the file that holds AI a's game, 0 while none does.
  std::vector<std::vector<std::size_t>> fileOf;
  std::map<std::string, std::string> namedIn;  // ai -> file that first named it
  bool first = true;
  for (std::size_t f = 0; f < files.size(); ++f) {
    const auto& [path, rows] = files[f];
    for (const CsvGame& row : rows) {
      if (first) results.info = row.info, first = false;
      if (row.info.seed != results.info.seed || row.info.moveLimit != results.info.moveLimit) {
        std::fprintf(stderr,
                     "%s: game %d has seed %u and move limit %d, another file seed %u and move limit %d\n",
                     path.c_str(), row.record.game + 1, row.info.seed, row.info.moveLimit, results.info.seed,
                     results.info.moveLimit);
        return false;
      }
      auto ai = std::find_if(results.ais.begin(), results.ais.end(),
                             [&](const AiGames& a) { return a.ai.id == row.ai.id; });
      if (ai == results.ais.end()) {
        ai = results.ais.insert(results.ais.end(), {row.ai, {}, {}});
        fileOf.emplace_back();
        namedIn[row.ai.id] = path;
      }
      // Another AI list or build numbers the AIs differently: AI 8 of one is not AI 8 of another.
      if (ai->ai.name != row.ai.name) {
        std::fprintf(stderr, "%s: AI %s is '%s' there but '%s' in %s: were the shards run with other AIs?\n",
                     path.c_str(), row.ai.id.c_str(), row.ai.name.c_str(), ai->ai.name.c_str(),
                     namedIn[row.ai.id].c_str());
        return false;
      }
      std::vector<std::size_t>& held = fileOf[ai - results.ais.begin()];
      const auto game = static_cast<std::size_t>(row.record.game);
      if (game >= held.size()) held.resize(game + 1);
      if (held[game]) {
        std::fprintf(stderr, "%s: AI %s game %d is also in %s\n", path.c_str(), row.ai.id.c_str(),
                     row.record.game + 1, files[held[game] - 1].first.c_str());
        return false;
      }
      held[game] = f + 1;
      ai->games.push_back(row.record);
    }
  }
  for (AiGames& ai : results.ais) {
    std::sort(ai.games.begin(), ai.games.end(),
              [](const GameRecord& a, const GameRecord& b) { return a.game < b.game; });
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

int mergeCommand(const Args& args) {
  MergeOptions options;
  if (!parseMergeOptions(args, options)) return ExitUsage;

  std::vector<std::pair<std::string, std::vector<CsvGame>>> files;
  for (const std::string& path : options.inputs) {
    const InputFile file = readInputFile(path, CsvFileLimit, PastLimit::Refuse);
    if (file.error) {
      std::fprintf(stderr, "%s: cannot read the CSV file: %s\n", path.c_str(),
                   describeInEnglish(file.error).c_str());
      return ExitFailure;
    }
    std::vector<CsvGame> rows;
    std::string error;
    if (!parseGameCsv(file.bytes, rows, error)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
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
  consolePrintf("%s", summaryText(compareResults(results)).c_str());
  return written ? ExitOk : ExitFailure;
}

}  // namespace cli
