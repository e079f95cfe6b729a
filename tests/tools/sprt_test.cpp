// The sequential test of compare --sprt: its LLR on a hand-worked sequence, its error rates on
// simulated matches, and on real AIs the same stopping game for any number of workers.
#include "stats/sprt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>

#include "cli_support.h"

namespace {

using cli::Sprt;
using cli::SprtDecision;
using cli::SprtSettings;

TEST(Sprt, LlrAndBoundsOfAHandWorkedSequence) {
  Sprt sprt{SprtSettings{}};
  // Scores 1, 0, 1, 1, 1/2: n = 5, mean 0.7, variance 3.25 / 5 - 0.49 = 0.16, so
  // LLR = 5 * 0.05 * (1.4 - 1.05) / 0.32 = 0.2734375.
  for (const double score : {1.0, 0.0, 1.0, 1.0, 0.5}) EXPECT_EQ(sprt.add(score), SprtDecision::Continue);
  EXPECT_NEAR(sprt.llr(), 0.2734375, 1e-12);
  EXPECT_NEAR(SprtSettings{}.lowerBound(), std::log(0.05 / 0.95), 1e-12);
  EXPECT_NEAR(SprtSettings{}.upperBound(), std::log(0.95 / 0.05), 1e-12);

  // One outcome over and over shows no spread: no evidence either way.
  Sprt alike{SprtSettings{}};
  for (int i = 0; i < 100; ++i) alike.add(1);
  EXPECT_EQ(alike.llr(), 0);

  EXPECT_EQ(cli::gameScore(10, 3), 1.0);
  EXPECT_EQ(cli::gameScore(3, 3), 0.5);
  EXPECT_EQ(cli::gameScore(3, 10), 0.0);
}

// Plays synthetic matches, wins, ties and losses drawn with the given chances, until the test
// decides; returns the share of runs that accepted H1.
double shareAcceptingH1(double win, double tie, int runs, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> draw(0, 1);
  int acceptedH1 = 0;
  for (int run = 0; run < runs; ++run) {
    Sprt sprt{SprtSettings{}};
    SprtDecision decision = SprtDecision::Continue;
    while (decision == SprtDecision::Continue) {
      const double u = draw(random);
      decision = sprt.add(u < win ? 1.0 : u < win + tie ? 0.5 : 0.0);
    }
    acceptedH1 += decision == SprtDecision::AcceptH1;
  }
  return static_cast<double>(acceptedH1) / runs;
}

TEST(Sprt, ErrorRatesOverTwoThousandRunsStayWithinAlphaAndBeta) {
  // A margin of 0.02 covers the sampling error of 2,000 runs (a standard error near 0.005).
  constexpr double Margin = 0.02;
  // Under H0 the first AI's share is 0.50 (40 % wins, 20 % ties); under H1 it is 0.55.
  EXPECT_LE(shareAcceptingH1(0.40, 0.20, 2000, 1), 0.05 + Margin);
  EXPECT_LE(1 - shareAcceptingH1(0.45, 0.20, 2000, 2), 0.05 + Margin);
}

// The compare summary and the test's lines, without the lines that measure the machine.
std::string withoutTimes(const std::string& text) {
  static const std::regex timing(" *decision time:[^\n]*\n");
  return std::regex_replace(text, timing, "");
}

TEST(CliSprt, StopsAtTheSameGameForAnyJobsAndRefusesWhatItCannotDo) {
  TempFolder folder;
  const std::string run = "compare --ai 0,4 --sprt --games 200 --seed 1 --moves 40";
  const CliRun one = folder.run(run + " --jobs 1 --csv " + (folder.path() / "one.csv").string());
  const CliRun two = folder.run(run + " --jobs 2");
  ASSERT_EQ(one.exitCode, 0) << one.err;
  ASSERT_EQ(two.exitCode, 0) << two.err;
  EXPECT_EQ(withoutTimes(one.out), withoutTimes(two.out));
  std::smatch played;
  ASSERT_TRUE(std::regex_search(one.out, played, std::regex("sprt: ([0-9]+) games played\n"))) << one.out;
  EXPECT_NE(one.out.find("sprt: H1 accepted"), std::string::npos) << one.out;
  const int games = std::stoi(played[1]);
  EXPECT_LT(games, 200);
  EXPECT_NE(one.out.find("ai 0 AItest: " + std::to_string(games) + " games"), std::string::npos) << one.out;
  // The CSV holds those games and no game past the stopping one: a header and a row per AI and game.
  const std::string csv = readWholeFile(folder.path() / "one.csv");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 2 * games);

  const struct {
    const char* args;
    const char* message;
  } refused[] = {
      {"--ai 0,4,1 --sprt", "--sprt compares exactly two AIs"},
      {"--ai 0,4 --sprt --shard 0/2", "cannot be sharded"},
      {"--ai 0,4 --sprt --s0 0.6 --s1 0.55", "--sprt needs --s0 below --s1"},
      {"--ai 0,4 --sprt --alpha 1.5", "--alpha: expected a number between 0 and 1, found '1.5'"},
      {"--ai 0,4 --s1 0.6", "give --sprt too"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.args);
    const CliRun bad = folder.run(std::string("compare ") + r.args + " --games 10 --seed 1");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find(r.message), std::string::npos) << bad.err;
  }
}

}  // namespace
