// `analyse POSITION [--ai LIST] [--csv] [--verbose]`: every placement of the current pair,
// whether the window's keys reach it and what the game does when the pair drops there, ranked
// by score; each AI of the list marks the placement it chooses.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/runner.h"
#include "commands/commands.h"
#include "game/placement_analysis.h"
#include "play/ai_choice.h"
#include "position/position_game.h"
#include "results/game_csv.h"
#include "sys/console.h"
#include "sys/console_capture.h"
#include "sys/printable_text.h"

namespace cli {

namespace {

constexpr const char* Usage =
    "usage: tokokupuro-cli analyse POSITION [--ai A,B,...] [--csv] [--verbose] [options]\n"
    "  --ai A,B,...   mark the placement each of these AIs chooses\n"
    "  --csv          a CSV header and one row per placement instead of the table\n"
    "  --verbose      the AIs' console lines too (on standard error with --csv)\n";

constexpr std::array<const char*, 4> RotationNames{"Up", "Right", "Down", "Left"};

struct AnalyseOptions {
  std::string positionPath;
  std::vector<AiChoice> ais;
  bool csv = false;
  bool verbose = false;
};

bool parseOptions(const Args& given, AiRegistry& ais, AnalyseOptions& o) {
  Args args = given;
  AiOptions external{ais};
  if (!takeAiOptions(args, external)) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "--csv") {
      o.csv = true;
    } else if (word == "--verbose") {
      o.verbose = true;
    } else if (word == "--ai") {
      if (i + 1 == args.size()) {
        std::fprintf(stderr, "option '--ai' needs a value\n%s", Usage);
        return false;
      }
      const auto list = parseAiList(external, args[++i]);
      if (!list) return false;
      o.ais = *list;
    } else if (word.starts_with("--") || !o.positionPath.empty()) {
      std::fprintf(stderr, "unexpected argument '%s'\n%s%s", printableText(word).c_str(), Usage, AiOptionsUsage);
      return false;
    } else {
      o.positionPath = word;
    }
  }
  if (o.positionPath.empty()) {
    std::fprintf(stderr, "%s%s", Usage, AiOptionsUsage);
    return false;
  }
  // Each --ai-cmd program is asked too, after the listed AIs and once only.
  for (const int number : external.commandAis) {
    const AiChoice choice = aiChoiceOf(external, number);
    if (std::none_of(o.ais.begin(), o.ais.end(), [&](const AiChoice& ai) { return ai.id == choice.id; }))
      o.ais.push_back(choice);
  }
  return true;
}

struct AiAnswer {
  AiChoice ai;
  Move move;
  std::string printed;  // what the C key would have printed
};

// The AI asked as the C key asks it on the position: the same copies, the same run command.
AiAnswer askAi(const AiChoice& ai, const Position& position) {
  GameState g;
  startGameFromPosition(g, position);
  ConsoleCapture capture;
  const Move move = runAi(g, *ai.player(), capture.console()).move;
  return {ai, move, capture.text()};
}

// The names of the AIs that chose each placement, in PlacementTable order.
std::array<std::string, PlacementTable.size()> choosersOf(const std::vector<AiAnswer>& answers) {
  std::array<std::string, PlacementTable.size()> names;
  for (const AiAnswer& a : answers) {
    const int index = placementIndex(a.move);
    if (index < 0) continue;
    if (!names[index].empty()) names[index] += "; ";
    names[index] += printableText(a.ai.name);
  }
  return names;
}

std::string heightsText(const PlacementOutcome& p, const char* format, const char* separator) {
  std::string text;
  for (const int h : p.heights) {
    if (!text.empty()) text += separator;
    char cell[16];
    std::snprintf(cell, sizeof cell, format, h);
    text += cell;
  }
  return text;
}

std::string withoutTrailingBlanks(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

const char* yesNo(bool b) { return b ? "yes" : "no"; }

// The table's own columns; the names of the AIs that chose the row follow, of any length.
constexpr const char* TableFormat = "%4s %2s %-7s %-5s %-4s %5s %7s %-17s %4s %4s %-4s ";

void printTable(const PlacementOutcomes& outcomes,
                const std::array<std::string, PlacementTable.size()>& choosers, Console& console) {
  char line[128];
  std::snprintf(line, sizeof line, TableFormat, "rank", "x", "r", "reach", "free", "chain", "score", "heights",
                "grp2", "grp3", "ends");
  console.print("%s\n", withoutTrailingBlanks(std::string(line) + "chosen by").c_str());
  const auto order = rankedByScore(outcomes);
  for (std::size_t rank = 0; rank < order.size(); ++rank) {
    const PlacementOutcome& p = outcomes[order[rank]];
    const std::string rotation = std::to_string(p.move.r) + " " + RotationNames[p.move.r];
    std::snprintf(line, sizeof line, TableFormat, std::to_string(rank + 1).c_str(), std::to_string(p.move.x).c_str(),
                  rotation.c_str(), yesNo(p.reachable), yesNo(p.free), std::to_string(p.chainCount).c_str(),
                  std::to_string(p.score).c_str(), heightsText(p, "%2d", " ").c_str(),
                  std::to_string(p.groupsOfTwo).c_str(), std::to_string(p.groupsOfThree).c_str(), yesNo(p.endsGame));
    console.print("%s\n", withoutTrailingBlanks(line + choosers[order[rank]]).c_str());
    for (std::size_t s = 0; s < p.steps.size(); ++s) {
      console.print("     %s\n",
                    chainStepLine(static_cast<int>(s) + 1, p.steps[s].step, p.steps[s].score).c_str());
    }
    if (p.previewChainCount != p.chainCount || p.previewScore != p.score) {
      console.print("     the preview shows chain %d, score %d\n", p.previewChainCount, p.previewScore);
    }
  }
}

// "erased/colours/sizes/score" per step, the sizes joined by '+', the steps by spaces.
std::string stepsField(const PlacementOutcome& p) {
  std::string text;
  for (const PlayedStep& s : p.steps) {
    if (!text.empty()) text += ' ';
    text += std::to_string(s.step.erased) + "/" + std::to_string(s.step.colorCount) + "/";
    for (std::size_t g = 0; g < s.step.groupSizes.size(); ++g) {
      if (g > 0) text += '+';
      text += std::to_string(s.step.groupSizes[g]);
    }
    text += "/" + std::to_string(s.score);
  }
  return text;
}

void printCsv(const PlacementOutcomes& outcomes,
              const std::array<std::string, PlacementTable.size()>& choosers, Console& console) {
  console.print(
      "rank,x,r,rotation,reachable,free,chain,score,steps,height1,height2,height3,height4,height5,height6,"
      "groups_of_two,groups_of_three,ends_game,preview_chain,preview_score,chosen_by\n");
  const auto order = rankedByScore(outcomes);
  for (std::size_t rank = 0; rank < order.size(); ++rank) {
    const PlacementOutcome& p = outcomes[order[rank]];
    console.print("%zu,%d,%d,%s,%d,%d,%d,%d,%s,%s,%d,%d,%d,%d,%d,%s\n", rank + 1, p.move.x, p.move.r,
                  RotationNames[p.move.r], p.reachable, p.free, p.chainCount, p.score, stepsField(p).c_str(),
                  heightsText(p, "%d", ",").c_str(), p.groupsOfTwo, p.groupsOfThree, p.endsGame,
                  p.previewChainCount, p.previewScore, csvField(choosers[order[rank]]).c_str());
  }
}

// One line per AI after the table: its answer, and where that placement ranks.
std::string answerLine(const AiAnswer& a, const PlacementOutcomes& outcomes) {
  const std::string who = printableText(a.ai.name) + " (AI " + a.ai.id + ")";
  const std::string answer = "(" + std::to_string(a.move.x) + "," + std::to_string(a.move.r) + ")";
  const int index = placementIndex(a.move);
  // As the C key and selfplay take it: the pair is left at the spawn, where it stood.
  const std::string stays = "the pair stays at the spawn (" + std::to_string(SpawnColumn) + "," + std::to_string(Up) + ")";
  if (a.move == NoMove) return who + ": " + answer + ", no move: " + stays;
  if (index < 0) return who + ": " + answer + " is not one of the 22 placements: " + stays;
  const auto order = rankedByScore(outcomes);
  const auto rank = std::find(order.begin(), order.end(), index) - order.begin() + 1;
  return who + ": " + answer + " " + RotationNames[a.move.r] + ", rank " + std::to_string(rank) + ", score " +
         std::to_string(outcomes[index].score);
}

}  // namespace

int analyseCommand(Console& console, const Args& args, AiRegistry& ais) {
  AnalyseOptions o;
  if (!parseOptions(args, ais, o)) return ExitUsage;
  Position position;
  if (!loadPositionFile(o.positionPath, position)) return ExitUsage;

  std::vector<AiAnswer> answers;
  for (const AiChoice& ai : o.ais) answers.push_back(askAi(ai, position));
  const PlacementOutcomes outcomes =
      analysePlacements(position.board, axisColorOf(position.sequence, 0), childColorOf(position.sequence, 0));
  const auto choosers = choosersOf(answers);

  // With --csv standard output holds the CSV alone; everything else goes to standard error.
  const auto note = [&o, &console](const std::string& text) {
    if (o.csv)
      std::fputs(text.c_str(), stderr);
    else
      console.print("%s", text.c_str());
  };
  if (o.verbose) {
    for (const AiAnswer& a : answers) note(a.printed);
  }
  if (o.csv) {
    printCsv(outcomes, choosers, console);
  } else {
    console.print("pair: %c%c (axis, child)\n", positionLetter(axisColorOf(position.sequence, 0)),
                  positionLetter(childColorOf(position.sequence, 0)));
    printTable(outcomes, choosers, console);
  }
  for (const AiAnswer& a : answers) note(answerLine(a, outcomes) + "\n");
  return ExitOk;
}

}  // namespace cli
