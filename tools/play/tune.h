#pragma once
// Tuning the options of one AI by SPSA (stats/spsa.h): iteration k sets the AI to two probes
// either side of the current values, plays them against each other on the same games, and
// steps towards the better one. The state between iterations is the values alone, in the
// options' own units, so a run resumed from its trace goes on exactly as if never stopped.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stats/spsa.h"

namespace cli {

struct TuneParam {
  std::string option;
  double min = 0;
  double max = 1;
};

// What an iteration's probes are judged by: the games won (1, 1/2, 0 each), or the total
// scores, as (sum of + minus sum of -) / (sum of + plus sum of -).
enum class TuneBy { Result, Score };

struct TunePlan {
  std::vector<TuneParam> params;
  SpsaGains gains;
  std::uint32_t seed = 0;
  int iterations = 0;
  int pairs = 0;  // paired games per iteration
  TuneBy by = TuneBy::Result;
};

// The total scores of the + and the - probe, game by game, on the same games.
struct PairedTotals {
  std::vector<long long> plus, minus;
};

struct TuneIteration {
  int k = 0;
  std::uint32_t gamesSeed = 0;
  std::vector<double> values, plus, minus, next;  // in the options' units
  int plusWins = 0, minusWins = 0, ties = 0;
  long long plusScore = 0, minusScore = 0;
  double difference = 0;  // in [-1, 1]: how much better the + probe did
};

// How much better the + probe did, in [-1, 1].
double probeDifference(const PairedTotals& totals, TuneBy by, int& plusWins, int& minusWins, int& ties);

// Plays `pairs` games of seed `gamesSeed` with the AI set to `plus` against it set to `minus`;
// nothing when the games could not be played (the reason said on standard error).
using PlayProbes = std::function<std::optional<PairedTotals>(std::uint32_t gamesSeed, const std::vector<double>& plus,
                                                             const std::vector<double>& minus)>;

// Runs iterations `from` .. plan.iterations - 1 starting at `values`, telling each as it ends;
// false when the games of one could not be played or `onIteration` said stop.
bool runTune(const TunePlan& plan, int from, std::vector<double> values, const PlayProbes& play,
             const std::function<bool(const TuneIteration&)>& onIteration);

}  // namespace cli
