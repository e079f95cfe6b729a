#pragma once
// One figure of the game table summed up over an AI's games, and the summaries' texts filled
// in from it (game_figures.h describes the texts).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "play/run_results.h"
#include "results/game_figures.h"
#include "stats/decision_times.h"

namespace cli {

enum class Stat { Mean, Low, High, Median, P10, P90, Max, Count, Games, Total, EveryDecisionMedian };
inline constexpr int StatCount = static_cast<int>(Stat::EveryDecisionMedian) + 1;

struct FigureSums {
  std::array<double, StatCount> stats{};  // those the figure's texts name
  std::string byValue;                    // " n:g" ...
  std::optional<int> total;
  bool external = false;  // the AI is an external one
};

// Only the statistics the figure's texts name are worked out: a merge may sum up millions of
// games. `every`, for selfplay, holds every decision of the run.
FigureSums sumUp(const GameFigure& figure, const AiGames& ai, const DecisionTimes* every = nullptr);

bool shownFor(const GameFigure& figure, const FigureSums& sums);

// `text` with its statistics filled in from `sums`.
std::string filledIn(const char* text, const FigureSums& sums);

}  // namespace cli
