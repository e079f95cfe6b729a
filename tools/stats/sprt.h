#pragma once
// A sequential probability ratio test on paired games, with the normal approximation that
// engine testing uses: each game scores 1, 1/2 or 0 for the first AI, and after n games
//   LLR = n (s1 - s0) (2 mean - s0 - s1) / (2 var)
// with mean and var the mean and variance (divisor n) of those scores. H0 (the first AI's
// expected share is s0) is accepted when LLR <= ln(beta / (1 - alpha)), H1 (it is s1) when
// LLR >= ln((1 - beta) / alpha). While every game has had the same score the variance is 0 and
// the LLR is taken as 0: one outcome over and over shows no spread to weigh it by.

namespace cli {

struct SprtSettings {
  double s0 = 0.50;
  double s1 = 0.55;
  double alpha = 0.05;  // the chance of accepting H1 when H0 holds
  double beta = 0.05;   // the chance of accepting H0 when H1 holds
  double lowerBound() const;
  double upperBound() const;
};

enum class SprtDecision { Continue, AcceptH0, AcceptH1 };

// The test fed one game at a time, in game order.
class Sprt {
 public:
  explicit Sprt(SprtSettings settings) : settings_(settings) {}
  // `score`: 1, 0.5 or 0 for the first AI.
  SprtDecision add(double score);
  double llr() const;
  int games() const { return games_; }
  const SprtSettings& settings() const { return settings_; }

 private:
  SprtSettings settings_;
  int games_ = 0;
  double sum_ = 0;
  double sumOfSquares_ = 0;
};

// A paired game's score for the first AI: 1 when it scored more, 1/2 on a tie, 0 otherwise.
double gameScore(long long firstTotal, long long secondTotal);

}  // namespace cli
