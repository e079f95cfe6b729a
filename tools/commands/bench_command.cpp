// `bench`: every deterministic AI on a fixed set of positions, reduced to one signature. Any
// change to what an AI prints or answers changes the signature; the timings do not.
#include <chrono>
#include <cinttypes>
#include <cstdio>

#include "ai/registry.h"
#include "ai/runner.h"
#include "play/ai_choice.h"
#include "sys/console.h"
#include "sys/console_capture.h"
#include "commands/commands.h"
#include "position/position_game.h"

namespace cli {

namespace {
// The AIs 0..7 that ship with the simulator; AI 3 draws its answers, which cannot be repeated.
constexpr int ShippedAiCount = 8;
constexpr int RandomAi = 3;

// Openings, a chain waiting to be fired, tall and uneven stacks, garbage, a nearly full well.
constexpr const char* BenchPositions[] = {
    // the empty well
    "......\n"
    "next:\n"
    "RB YY GR BG RR YB GY BB RG YR\n",
    // the empty well with an opening of two equal pairs
    "......\n"
    "next:\n"
    "RR GG BY YR GB\n",
    // a three-step chain that a red pair in column 2 sets off
    "G.....\n"
    "B.....\n"
    "R..G.G\n"
    "RBBBGG\n"
    "next:\n"
    "RR GB BY YG\n",
    // a mid-game well with garbage
    ".....*\n"
    "Y...BB\n"
    "YG.*RB\n"
    "GRB*RG\n"
    "GGRBYY\n"
    "RRBBYG\n"
    "next:\n"
    "BY GG RY BR YB\n",
    // tall uneven stacks
    "R.....\n"
    "GB....\n"
    "YR...Y\n"
    "BG..*G\n"
    "RY.GBR\n"
    "GR.YGB\n"
    "YB.RBY\n"
    "BG*GYG\n"
    "RYBRGR\n"
    "GRYBRB\n"
    "next:\n"
    "GY RB BB YR\n",
    // nearly full: only the spawn column is low
    "RB.GY*\n"
    "GY.BR*\n"
    "BR.YGB\n"
    "YG.RBY\n"
    "RB.GYR\n"
    "GY.BRG\n"
    "BR.YGB\n"
    "YG.RBY\n"
    "RB*GYR\n"
    "GY*BRG\n"
    "BRYYGB\n"
    "YGRRBY\n"
    "next:\n"
    "YY RG BB\n",
};

// FNV-1a, 64 bits.
class Signature {
 public:
  void add(std::string_view text) {
    for (unsigned char c : text) {
      hash_ ^= c;
      hash_ *= 0x100000001b3ULL;
    }
    hash_ ^= '\n';
    hash_ *= 0x100000001b3ULL;
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Every line AI `ai` and the run command print on every bench position, and its results.
bool addRuns(AiRegistry& ais, int ai, bool verbose, Signature& signature, int& runs, Console& console) {
  for (const char* text : BenchPositions) {
    Position position;
    if (std::string error; !parsePosition(text, position, error)) {
      std::fprintf(stderr, "built-in bench position: %s\n", error.c_str());
      return false;
    }
    GameState game;
    startGameFromPosition(game, position);
    Move result;
    std::string printed;
    {
      ConsoleCapture capture;
      result = runAi(game, ais, ai, capture.console()).move;
      printed = capture.text();
    }
    for (const std::string& line : splitLines(printed)) {
      const std::string kept = withoutMilliseconds(line);
      signature.add(kept);
      if (verbose) console.print("%s\n", kept.c_str());
    }
    const std::string answer = "result " + std::to_string(result.x) + " " + std::to_string(result.r);
    signature.add(answer);
    if (verbose) console.print("%s\n", answer.c_str());
    ++runs;
  }
  return true;
}

long long millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
      .count();
}
}  // namespace

int benchCommand(Console& console, const Args& given, AiRegistry& ais) {
  Args args = given;
  AiOptions options{ais};
  if (!takeAiOptions(args, options)) return ExitUsage;
  const bool verbose = args.size() == 1 && args[0] == "--verbose";
  if (!args.empty() && !verbose) {
    std::fprintf(stderr, "usage: tokokupuro-cli bench [--verbose] [options]\n%s", AiOptionsUsage);
    return ExitUsage;
  }

  // The AIs that ship share one signature, so that it shows them unchanged whatever is added.
  Signature signature;
  int runs = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int ai = 0; ai < ShippedAiCount; ++ai) {
    if (ai != RandomAi && !addRuns(ais, ai, verbose, signature, runs, console)) return ExitFailure;
  }
  console.print("bench: signature %016" PRIx64 " (%d runs: %d AIs on %zu positions), total %lld ms\n",
                signature.value(), runs, ShippedAiCount - 1, std::size(BenchPositions),
                millisecondsSince(start));

  // Every AI added after them, built-in or external, gets a line of its own.
  for (int ai = ShippedAiCount; ai < ais.count(); ++ai) {
    Signature own;
    int ownRuns = 0;
    const auto ownStart = std::chrono::steady_clock::now();
    if (!addRuns(ais, ai, verbose, own, ownRuns, console)) return ExitFailure;
    console.print("bench: AI %d %s: signature %016" PRIx64 " (%d runs), total %lld ms\n", ai, ais.name(ai),
                  own.value(), ownRuns, millisecondsSince(ownStart));
  }
  return ExitOk;
}

}  // namespace cli
