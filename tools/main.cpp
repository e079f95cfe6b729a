// tokokupuro-cli: the AIs, chains and replays of the simulator without its window.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "sys/console.h"
#include "ai/registry.h"
#include "commands/commands.h"
#include "sys/signal_cleanup.h"

namespace {
constexpr const char* Usage =
    "usage:\n"
    "  tokokupuro-cli ai N POSITION        run AI N (a number or a name) on a position file\n"
    "  tokokupuro-cli chain POSITION       play out the chain on a position's board\n"
    "  tokokupuro-cli analyse POSITION [--ai A,B,...] [--csv] [--verbose]\n"
    "                                      every placement of the current pair: reach, chain,\n"
    "                                      score, the well after it; the AIs' choices marked\n"
    "  tokokupuro-cli replay FILE          rebuild a replay and list its moves\n"
    "  tokokupuro-cli selfplay --ai N --games G --seed S [--moves M]\n"
    "                 [--save-replays DIR] [--csv FILE] [--fault-log DIR] [--overwrite]\n"
    "                                      let an AI play whole games, print statistics\n"
    "  tokokupuro-cli compare --ai A,B[,C...] --games G --seed S [--moves M] [--jobs J]\n"
    "                 [--shard K/N] [--csv FILE] [--report FILE.html] [--save-replays DIR]\n"
    "                 [--fault-log DIR] [--overwrite]\n"
    "                                      AIs play the same games on every core, compared\n"
    "  tokokupuro-cli merge [--csv FILE] [--report FILE.html] [--overwrite] SHARD.csv...\n"
    "                                      the CSVs of a compare's shards as one run\n"
    "  tokokupuro-cli tune --ai NAME --param OPTION:MIN:MAX [--param ...] --iterations N --pairs K\n"
    "                 --seed S [--moves M] [--by result|score] [--a A] [--c C] [--A N] [--jobs J]\n"
    "                 [--csv FILE | --resume FILE] [--report FILE.html] [--overwrite]\n"
    "                                      tune an external AI's options by SPSA on paired games\n"
    "  tokokupuro-cli bench [--verbose]    signature of the shipped AIs' answers, a line per added AI\n"
    "options of every subcommand that takes an AI (external AIs speak the line protocol):\n"
    "  --ai-file FILE          external AIs from FILE instead of data/ais.txt\n"
    "  --ai-cmd \"PROGRAM ARGS\" a one-off external AI; stands for N or --ai when given once\n"
    "  --ai-cmd \"PROGRAM ARGS | OPTION=VALUE ...\"\n"
    "                          the same, with values for options the program declares\n"
    "  --ai-timeout MS         time limit for one answer of every external AI\n";

struct Command {
  std::string_view name;
  int (*run)(Console&, const cli::Args&, AiRegistry&);
};

constexpr Command Commands[] = {
    {"ai", cli::aiCommand},           {"chain", cli::chainCommand},
    {"analyse", cli::analyseCommand}, {"replay", cli::replayCommand},
    {"selfplay", cli::selfplayCommand}, {"compare", cli::compareCommand},
    {"merge", cli::mergeCommand},     {"bench", cli::benchCommand},
    {"tune", cli::tuneCommand},
};

bool isOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

// A closed standard stream would be taken by the next file opened, and the lines meant for it
// would land in that file. Input and errors are pointed at /dev/null then; closed output is
// refused at once, since every command's answer goes there.
bool standardStreamsUsable() {
  if (!isOpen(STDIN_FILENO)) ::open("/dev/null", O_RDONLY);
  if (!isOpen(STDOUT_FILENO)) {
    std::fprintf(stderr, "tokokupuro-cli: standard output is closed\n");
    return false;
  }
  if (!isOpen(STDERR_FILENO)) ::open("/dev/null", O_WRONLY);
  return true;
}

// A command whose answer could not be written (a full disk, a closed pipe) has failed, whatever
// it computed; only bad usage keeps its own code.
int checkedOutput(const Console& console, int exitCode) {
  int error = console.writeError();
  if (std::fflush(stdout) != 0 && error == 0) error = errno;
  if (std::ferror(stdout) && error == 0) error = EIO;
  if (error == 0) return exitCode;
  std::fprintf(stderr, "tokokupuro-cli: cannot write to standard output: %s\n", std::strerror(error));
  return exitCode == cli::ExitUsage ? exitCode : cli::ExitFailure;
}
}  // namespace

int main(int argc, char** argv) {
  if (!standardStreamsUsable()) return cli::ExitFailure;
  // An interrupted run leaves no temporary file behind and no external AI running.
  installSignalCleanup();
  if (argc < 2) {
    std::fputs(Usage, stderr);
    return cli::ExitUsage;
  }
  Console console(stdout);
  const std::string_view name = argv[1];
  if (name == "-h" || name == "--help" || name == "help") {
    std::fputs(Usage, stdout);
    return checkedOutput(console, cli::ExitOk);
  }
  for (const Command& command : Commands) {
    if (command.name == name) {
      AiRegistry ais;  // the command's AIs; it loads the external ones it is told of
      return checkedOutput(console, command.run(console, cli::Args(argv + 2, argv + argc), ais));
    }
  }
  std::fprintf(stderr, "unknown subcommand '%s'\n%s", argv[1], Usage);
  return cli::ExitUsage;
}
