// SPSA tuning: without AIs, a synthetic match whose + probe wins more the nearer it is to a
// known peak, and a trace that, read back, goes on exactly as an unbroken run; then the tune
// command on a synthetic external AI.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>
#include <string>

#include "cli_support.h"
#include "play/tune.h"
#include "results/tune_trace.h"

namespace {

using namespace cli;

// Two options, x in [0, 10] peaking at 3 and y in [-1, 1] peaking at 0.5. A game goes to the
// probe nearer the peaks with a chance that grows with the gap, drawn from the iteration's
// games seed so that every run of the same iteration sees the same games.
std::optional<PairedTotals> syntheticMatch(std::uint32_t gamesSeed, const std::vector<double>& plus,
                                           const std::vector<double>& minus, int pairs) {
  const auto strength = [](const std::vector<double>& v) {
    return -std::fabs(v[0] - 3) / 10 - std::fabs(v[1] - 0.5) / 2;
  };
  const double plusChance = std::clamp(0.5 + 2 * (strength(plus) - strength(minus)), 0.05, 0.95);
  std::mt19937 random(gamesSeed);
  std::uniform_real_distribution<double> draw(0, 1);
  PairedTotals totals;
  for (int i = 0; i < pairs; ++i) {
    const bool plusWins = draw(random) < plusChance;
    totals.plus.push_back(plusWins ? 1000 : 500);
    totals.minus.push_back(plusWins ? 500 : 1000);
  }
  return totals;
}

TunePlan syntheticPlan(int iterations) {
  TunePlan plan;
  plan.params = {{"x", 0, 10}, {"y", -1, 1}};
  plan.seed = 7;
  plan.iterations = iterations;
  plan.pairs = 16;
  return plan;
}

std::string trace(const TunePlan& plan, int from, const std::vector<double>& start) {
  std::string text;
  const bool done = runTune(
      plan, from, start,
      [&](std::uint32_t s, const std::vector<double>& p, const std::vector<double>& m) {
        return syntheticMatch(s, p, m, plan.pairs);
      },
      [&](const TuneIteration& it) {
        text += tuneTraceRow(it);
        return true;
      });
  EXPECT_TRUE(done);
  return text;
}

TEST(Tune, ReachesTheSyntheticPeak) {
  const TunePlan plan = syntheticPlan(300);
  std::vector<TuneIteration> rows;
  std::string error;
  ASSERT_TRUE(parseTuneTrace(tuneTraceHeader(plan.params) + trace(plan, 0, {8.0, -0.8}), plan.params, rows, error))
      << error;
  ASSERT_EQ(rows.size(), 300u);
  // Started 5 and 1.3 away; within a tenth of each range after 300 iterations.
  EXPECT_NEAR(rows.back().next[0], 3.0, 1.0);
  EXPECT_NEAR(rows.back().next[1], 0.5, 0.2);
}

TEST(Tune, AResumedTraceGoesOnAsAnUnbrokenOne) {
  const TunePlan plan = syntheticPlan(40);
  const std::string whole = trace(plan, 0, {8.0, -0.8});

  TunePlan firstPart = plan;
  firstPart.iterations = 13;
  const std::string header = tuneTraceHeader(plan.params);
  const std::string stopped = header + trace(firstPart, 0, {8.0, -0.8});
  std::vector<TuneIteration> rows;
  std::string error;
  // A row the stop cut short is left out: the run goes on from the row before it.
  ASSERT_TRUE(parseTuneTrace(stopped + "13,42,8.5", plan.params, rows, error)) << error;
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(stopped + trace(plan, 13, rows.back().next), header + whole);

  // A trace of other options, or with a gap, is refused with the line that is wrong.
  std::vector<TuneIteration> none;
  EXPECT_FALSE(parseTuneTrace(stopped, {{"x", 0, 10}}, none, error));
  EXPECT_NE(error.find("line 1: expected the header"), std::string::npos) << error;
  const std::string gap = header + tuneTraceRow(rows[0]) + tuneTraceRow(rows[2]);
  EXPECT_FALSE(parseTuneTrace(gap, plan.params, none, error));
  EXPECT_EQ(error, "line 3: expected iteration 1");
}

}  // namespace

namespace {

// The tune command on a synthetic external AI (tests/tools/ai/peaked_ai.py) whose option skill
// plays best at 6; everything it decides comes from the request, so a run is reproducible. A
// generous time limit keeps a busy machine from turning slow answers into faults.
std::string peakedAi() {
  const char* source = std::getenv("TOKOKUPURO_SOURCE_DIR");
  return "--ai-timeout 60000 --ai-cmd 'python3 " +
         (std::filesystem::path(source ? source : ".") / "tests/tools/ai/peaked_ai.py").string() + "'";
}

TEST(CliTune, TheSyntheticAiMovesToItsPeak) {
  TempFolder folder;
  const std::string trace = (folder.path() / "trace.csv").string();
  const CliRun run = folder.run("tune " + peakedAi() +
                                " --param skill:0:10 --iterations 25 --pairs 6 --moves 30 --seed 3 --csv " + trace);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::smatch tuned;
  ASSERT_TRUE(std::regex_search(run.out, tuned, std::regex("^tuned: skill=([0-9.]+)\n$"))) << run.out;
  // From its default of 2, within 1.5 of the peak after 25 iterations.
  EXPECT_NEAR(std::stod(tuned[1]), 6.0, 1.5);
  std::vector<TuneIteration> rows;
  std::string error;
  ASSERT_TRUE(parseTuneTrace(readWholeFile(trace), {{"skill", 0, 10}}, rows, error)) << error;
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows.front().values[0], 2.0);
}

TEST(CliTune, AResumedRunWritesTheTraceOfAnUnbrokenOne) {
  TempFolder folder;
  const std::string common = "tune " + peakedAi() + " --param skill:0:10 --pairs 4 --moves 20 --seed 8 ";
  const std::string whole = (folder.path() / "whole.csv").string(), part = (folder.path() / "part.csv").string();
  ASSERT_EQ(folder.run(common + "--iterations 8 --csv " + whole).exitCode, 0);
  ASSERT_EQ(folder.run(common + "--iterations 3 --csv " + part).exitCode, 0);
  const CliRun resumed = folder.run(common + "--iterations 8 --resume " + part);
  ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
  EXPECT_EQ(readWholeFile(part), readWholeFile(whole));

  // A new trace never replaces a file; an option the AI does not declare is refused at once.
  const CliRun taken = folder.run(common + "--iterations 1 --csv " + whole);
  EXPECT_EQ(taken.exitCode, 1);
  EXPECT_NE(taken.err.find("cannot write the trace"), std::string::npos) << taken.err;
  const CliRun unknown = folder.run("tune " + peakedAi() + " --param depth:1:5 --iterations 1 --pairs 1 --seed 1");
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.err.find("declares no option 'depth' (its options: skill)"), std::string::npos) << unknown.err;
}

}  // namespace
