// tokokupuro-cli: the AIs, chains and replays of the simulator without its window.
#include <cstdio>
#include <string_view>

#include "commands.h"

namespace {
constexpr const char* Usage =
    "usage:\n"
    "  tokokupuro-cli ai N POSITION        run AI N (a number or a name) on a position file\n"
    "  tokokupuro-cli chain POSITION       play out the chain on a position's board\n"
    "  tokokupuro-cli replay FILE          rebuild a replay and list its moves\n"
    "  tokokupuro-cli selfplay --ai N --games G --seed S [--moves M]\n"
    "                 [--save-replays DIR] [--csv FILE]\n"
    "                                      let an AI play whole games, print statistics\n"
    "  tokokupuro-cli bench [--verbose]    signature of the shipped AIs' answers, a line per added AI\n"
    "options of every subcommand that takes an AI (external AIs speak the line protocol):\n"
    "  --ai-file FILE          external AIs from FILE instead of data/ais.txt\n"
    "  --ai-cmd \"PROGRAM ARGS\" a one-off external AI; stands for N or --ai when given once\n"
    "  --ai-timeout MS         time limit for one answer of every external AI\n";

struct Command {
  std::string_view name;
  int (*run)(const cli::Args&);
};

constexpr Command Commands[] = {
    {"ai", cli::aiCommand},         {"chain", cli::chainCommand},
    {"replay", cli::replayCommand}, {"selfplay", cli::selfplayCommand},
    {"bench", cli::benchCommand},
};
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(Usage, stderr);
    return cli::ExitUsage;
  }
  const std::string_view name = argv[1];
  if (name == "-h" || name == "--help" || name == "help") {
    std::fputs(Usage, stdout);
    return cli::ExitOk;
  }
  for (const Command& command : Commands) {
    if (command.name == name) return command.run(cli::Args(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "unknown subcommand '%s'\n%s", argv[1], Usage);
  return cli::ExitUsage;
}
