#pragma once
// How often a progress line is redrawn: a few times a second, however fast the games go, so
// that a long run over a slow terminal or ssh does not send a line per game or per move.
#include <chrono>

namespace cli {

class ProgressPace {
 public:
  // Whether to draw now: always for the last state (`last`), otherwise at most every 250 ms.
  bool due(bool last) {
    const auto now = std::chrono::steady_clock::now();
    if (!last && drawn_ && now - shownAt_ < std::chrono::milliseconds(250)) return false;
    drawn_ = true;
    shownAt_ = now;
    return true;
  }

 private:
  bool drawn_ = false;
  std::chrono::steady_clock::time_point shownAt_;
};

}  // namespace cli
