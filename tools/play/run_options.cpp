/*
 * Turns the arguments of selfplay and compare into a RunOptions, checking single values as they
 * are read and combinations after the last one. The options that describe AIs are taken out first,
 * and the loop reads the rest as names and values. Values go straight into the caller's object, so
 * after a false result it may be partly filled and should not be used. gamesToPlay later turns the
 * game count and the shard into the list of games.
 */
#include "play/run_options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "play/run_results.h"

namespace cli {

namespace {
// Reads K/N and sets shard only on success. N is parsed first because it bounds K: "3/4" gives
// index 3 of 4, while "4/4" is refused since K may be at most 3.
bool parseShard(std::string_view text, Shard& shard) {
  const std::size_t slash = text.find('/');
  if (slash != std::string_view::npos) {
    const auto count = parseInteger(text.substr(slash + 1), 1, 1'000'000);
    const auto index = count ? parseInteger(text.substr(0, slash), 0, *count - 1) : std::nullopt;
    if (index) {
      shard = {static_cast<int>(*index), static_cast<int>(*count)};
      return true;
    }
  }
  std::fprintf(stderr, "--shard: expected K/N with 0 <= K < N, found '%.*s'\n", static_cast<int>(text.size()),
               text.data());
  return false;
}
// The options that only tune the sequential test; parseRunOptions refuses them when --sprt is not
// given.
bool sprtSetting(std::string_view name) {
  return name == "--s0" || name == "--s1" || name == "--alpha" || name == "--beta";
}

// A number in (0, 1), written plainly ("0.55"): the settings of the sequential test.
std::optional<double> fraction(std::string_view text) {
  // strtod needs a terminated string, which a string_view does not promise.
  const std::string s(text);
  char* end = nullptr;
  const double x = std::strtod(s.c_str(), &end);
  // The end pointer must reach the end of the text, so "0.5x" is refused. The range test is
  // written as a negation so that NaN, which fails both comparisons, is refused too.
  if (s.empty() || end != s.c_str() + s.size() || !(x > 0 && x < 1)) return std::nullopt;
  return x;
}

// Reports the first problem that applies and stores the settings only when there is none. It
// counts o.ais, so the --ai-cmd programs must have been added before the call.
bool checkSprt(RunOptions& o, const SprtSettings& s) {
  const char* problem = o.ais.size() != 2                 ? "--sprt compares exactly two AIs"
                        : o.shard.count > 1                ? "--sprt plays its games in order and cannot be sharded"
                        : !o.replayDir.empty()             ? "--sprt keeps only the games up to its decision: "
                                                             "--save-replays cannot be given with it"
                        : !(s.s0 < s.s1)                   ? "--sprt needs --s0 below --s1"
                        : !(s.alpha + s.beta < 1)          ? "--sprt needs --alpha plus --beta below 1"
                                                           : nullptr;
  if (problem) {
    std::fprintf(stderr, "%s\n", problem);
    return false;
  }
  o.sprt = s;
  return true;
}
}  // namespace

bool parseRunOptions(const Args& given, AiRegistry& ais, RunCommand command, const char* usage, RunOptions& o) {
  const bool compare = command == RunCommand::Compare;
  // A copy, because takeAiOptions removes the options it handles and the caller's list is const.
  Args args = given;
  AiOptions external{ais};
  if (!takeAiOptions(args, external)) return false;
  bool haveAi = false, haveGames = false, haveSeed = false;
  // Held apart from o.sprt because --sprt may come after its settings and resets o.sprt when it is
  // read; checkSprt copies these in at the end.
  SprtSettings sprtGiven;
  bool sprtSettingGiven = false;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string_view name = args[i];
    if (name == "--overwrite" || (compare && name == "--sprt")) {
      if (name == "--overwrite") o.overwrite = true;
      if (name == "--sprt") o.sprt = SprtSettings{};  // its settings are checked at the end
      // Cancels half of the loop's step of 2: a flag at 4 leads on to 5. At 0 the unsigned index
      // wraps round and the step brings it to 1, which is well defined.
      --i;  // a flag without a value
      continue;
    }
    if (!name.starts_with("--")) {
      std::fprintf(stderr, "unexpected word '%.*s': options are written --name value\n%s",
                   static_cast<int>(name.size()), name.data(), usage);
      return false;
    }
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "option '%.*s' needs a value\n%s", static_cast<int>(name.size()), name.data(),
                   usage);
      return false;
    }
    const std::string_view value = args[i + 1];
    // Parses the current value and prints the error itself, so the callers below only have to
    // return false.
    auto number = [&](long long min, long long max) {
      const auto n = parseInteger(value, min, max);
      if (!n)
        std::fprintf(stderr, "%.*s: expected a whole number %lld..%lld, found '%.*s'\n",
                     static_cast<int>(name.size()), name.data(), min, max, static_cast<int>(value.size()),
                     value.data());
      return n;
    };
    // A path option given as "" would write nowhere that anyone could find.
    auto path = [&](std::string& out) {
      if (value.empty()) {
        std::fprintf(stderr, "%.*s: expected a path, found an empty one\n", static_cast<int>(name.size()),
                     name.data());
        return false;
      }
      out = value;
      return true;
    };
    if (name == "--ai") {
      if (compare) {
        const auto list = parseAiList(external, value);
        if (!list) return false;
        o.ais = *list;
      } else {
        const auto choice = parseAiChoice(external, value);
        if (!choice) return false;
        // A later --ai replaces an earlier one instead of adding to it; the list form of compare
        // does the same.
        o.ais = {*choice};
      }
      haveAi = true;
    } else if (name == "--games") {
      const auto n = number(1, MostGames);
      if (!n) return false;
      o.games = static_cast<int>(*n);
      haveGames = true;
    } else if (name == "--seed") {
      const auto n = number(0, 0xFFFFFFFFLL);
      if (!n) return false;
      o.seed = static_cast<std::uint32_t>(*n);
      haveSeed = true;
    } else if (name == "--moves") {
      const auto n = number(1, MostMoveLimit);
      if (!n) return false;
      o.moves = static_cast<int>(*n);
    } else if (compare && name == "--jobs") {
      // The lower bound is 1, so the 0 that stands for one job per core comes only from leaving
      // the option out.
      const auto n = number(1, 1024);
      if (!n) return false;
      o.jobs = static_cast<int>(*n);
    } else if (compare && sprtSetting(name)) {
      const auto x = fraction(value);
      if (!x) {
        std::fprintf(stderr, "%.*s: expected a number between 0 and 1, found '%.*s'\n", static_cast<int>(name.size()),
                     name.data(), static_cast<int>(value.size()), value.data());
        return false;
      }
      // The last branch can only be --beta, since sprtSetting let just four names in.
      SprtSettings& s = sprtGiven;
      (name == "--s0" ? s.s0 : name == "--s1" ? s.s1 : name == "--alpha" ? s.alpha : s.beta) = *x;
      sprtSettingGiven = true;
    } else if (compare && name == "--shard") {
      if (!parseShard(value, o.shard)) return false;
    } else if (name == "--save-replays") {
      if (!path(o.replayDir)) return false;
    } else if (name == "--fault-log") {
      if (!path(o.faultLogDir)) return false;
    } else if (name == "--csv") {
      if (!path(o.csvPath)) return false;
    } else if (compare && name == "--report") {
      if (!path(o.reportPath)) return false;
    } else {
      // An option of compare alone also ends here under selfplay, because its branch above tests
      // for the command.
      std::fprintf(stderr, "unknown option '%.*s'\n%s", static_cast<int>(name.size()), name.data(), usage);
      return false;
    }
  }
  // Each --ai-cmd program plays too: after the listed AIs in compare (once, also when --ai
  // names it), as the AI of selfplay.
  for (const int number : external.commandAis) {
    // For selfplay --ai wins over the programs; without it the first program is taken and sets
    // haveAi, which ends the loop on the next round.
    if (!compare && haveAi) break;
    const AiChoice choice = aiChoiceOf(external, number);
    if (std::any_of(o.ais.begin(), o.ais.end(), [&](const AiChoice& ai) { return ai.id == choice.id; }))
      continue;
    o.ais.push_back(choice);
    haveAi = true;
  }
  // Tested after the programs were added, so --ai-cmd alone is enough to name an AI.
  if (!haveAi || !haveGames || !haveSeed) {
    std::fprintf(stderr, "--ai, --games and --seed are required\n%s%s", usage, AiOptionsUsage);
    return false;
  }
  // Counts listed AIs and added programs together: 64 pass, 65 are refused.
  if (o.ais.size() > static_cast<std::size_t>(MostAisInRun)) {
    std::fprintf(stderr, "%zu AIs given: one run compares at most %d (run several comparisons instead)\n",
                 o.ais.size(), MostAisInRun);
    return false;
  }
  if (sprtSettingGiven && !o.sprt) {
    std::fprintf(stderr, "--s0, --s1, --alpha and --beta set the sequential test: give --sprt too\n");
    return false;
  }
  if (o.sprt && !checkSprt(o, sprtGiven)) return false;
  // The default of 127 moves just fits, so this fails only when --moves asks for 128 or more.
  if (!o.replayDir.empty() && o.moves > ReplayMoveLimit) {
    std::fprintf(stderr, "--save-replays needs --moves of at most %d: a replay holds no more moves\n",
                 ReplayMoveLimit);
    return false;
  }
  return true;
}

// Ascending indices from 0. Shard 1/3 of 8 games gives 1, 4 and 7; a shard whose K is not below
// the number of games gives an empty list.
std::vector<int> gamesToPlay(const RunOptions& o) {
  std::vector<int> games;
  for (int k = 0; k < o.games; ++k) {
    if (o.shard.has(k)) games.push_back(k);
  }
  return games;
}

}  // namespace cli
