#include "play/tournament.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include "ai/registry.h"
#include "play/replay_files.h"
#include "sys/console.h"

namespace cli {

namespace {
// What the workers share: the next task to take, the count of finished ones, and the stop flag.
struct Shared {
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  std::atomic<int> lastSlot{std::numeric_limits<int>::max()};  // no task past it is taken
  std::mutex mutex;
  std::condition_variable changed;
  int done = 0;
  int running = 0;
  std::vector<int> slotDone;  // per game slot: the AIs that have played it
};

// Takes tasks (game slot i, AI a), game-major so that the games finish in order, until none
// are left or another worker failed.
void work(const TournamentPlan& plan, RunResults& results, Shared& shared) {
  const int ais = static_cast<int>(plan.ais.size());
  const int tasks = ais * static_cast<int>(plan.games.size());
  try {
    Console quiet(nullptr);  // the AIs' own lines go nowhere
    std::vector<std::shared_ptr<AiPlayer>> players;
    std::vector<MoveChooser> choosers;
    for (const AiChoice& ai : plan.ais) {
      players.push_back(ai.player());
      choosers.push_back(chooserOf(players.back(), quiet));
    }
    const auto game = std::make_unique<GameState>();
    for (int task = shared.next.fetch_add(1); task < tasks && !shared.failed;
         task = shared.next.fetch_add(1)) {
      const int slot = task / ais, a = task % ais;
      if (slot > shared.lastSlot) break;  // tasks are game-major: every later one is past it too
      GameWatch watch;
      if (plan.faultLog) {
        watch.onMissed = [&](const MissedDecision& missed) {
          plan.faultLog->add(plan.ais[a], a, plan.info.seed, plan.games[slot], missed);
        };
      }
      GameRecord record =
          playSeededGame(choosers[a], plan.info.seed, plan.games[slot], plan.info.moveLimit, *game, watch);
      // The figures use the game's median and longest decision only: a run of many long games
      // would otherwise hold every decision time until the end.
      record.decisionMs = std::vector<double>();
      if (!plan.replayPaths.empty() && !saveGameReplay(*game, plan.replayPaths[a][slot], plan.replayMode))
        shared.failed = true;
      results.ais[a].games[slot] = std::move(record);
      const std::lock_guard lock(shared.mutex);
      ++shared.done;
      ++shared.slotDone[slot];
      shared.changed.notify_all();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "compare: a worker stopped: %s\n", e.what());
    shared.failed = true;
  }
  const std::lock_guard lock(shared.mutex);
  --shared.running;
  shared.changed.notify_all();
}

// Every worker keeps three pipes open to each external AI it plays and may write a replay; on
// many cores that is more than the usual soft limit of 1024 open files, and a pipe that cannot
// be made would cost the AI its decisions. The soft limit is raised as far as needed, within the
// hard limit that the system sets; where even that is too low, fewer workers play, which
// changes nothing but the time the run takes. Returns the workers to run.
int allowOpenFiles(const TournamentPlan& plan, int workers) {
  const auto external = std::count_if(plan.ais.begin(), plan.ais.end(), [](const AiChoice& ai) {
    return ai.isExternal();
  });
  // Three more pipes while an AI starts, and one replay being written.
  const rlim_t perWorker =
      static_cast<rlim_t>((external > 0 ? 3 * external + 3 : 0) + (plan.replayPaths.empty() ? 0 : 1));
  if (perWorker == 0) return workers;
  constexpr rlim_t Spare = 64;  // the program's own files, the outputs, gnuplot
  const rlim_t needed = static_cast<rlim_t>(workers) * perWorker + Spare;
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= needed) return workers;
  limit.rlim_cur = std::min(needed, limit.rlim_max);
  if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur >= needed) return workers;
  const int fitting = limit.rlim_cur > Spare + perWorker
                          ? static_cast<int>(std::min<rlim_t>((limit.rlim_cur - Spare) / perWorker, workers))
                          : 1;
  std::fprintf(stderr,
               "compare: %d workers would need %llu open files and the system allows %llu: "
               "playing with %d workers\n",
               workers, static_cast<unsigned long long>(needed),
               static_cast<unsigned long long>(limit.rlim_cur), fitting);
  return fitting;
}

// The cores this process may run on: a job runner that pins a job to some of a machine's cores
// (taskset, a Slurm allocation, a container's cpuset) leaves the others to other jobs.
int usableCores() {
  cpu_set_t cores;
  if (::sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int workerCount(int jobs, int tasks) {
  const int wanted = jobs > 0 ? jobs : usableCores();
  return std::max(1, std::min(wanted, tasks));
}

bool playTournament(const TournamentPlan& plan, RunResults& results, const TournamentProgress& progress) {
  results.info = plan.info;
  results.ais.clear();
  for (const AiChoice& ai : plan.ais)
    results.ais.push_back({ai, std::vector<GameRecord>(plan.games.size()), {}, {}});
  const int tasks = static_cast<int>(plan.ais.size() * plan.games.size());

  Shared shared;
  shared.slotDone.assign(plan.games.size(), 0);
  const int workers = allowOpenFiles(plan, workerCount(plan.jobs, tasks));
  shared.running = workers;
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w)
    threads.emplace_back(work, std::cref(plan), std::ref(results), std::ref(shared));
  {
    std::unique_lock lock(shared.mutex);
    int nextSlot = 0;
    // Slots whose games are all in, in order, until one ends the run.
    const auto tellFinishedSlots = [&] {
      const int ais = static_cast<int>(plan.ais.size());
      for (; plan.stopAfter && nextSlot <= shared.lastSlot && nextSlot < static_cast<int>(plan.games.size()) &&
             shared.slotDone[nextSlot] == ais;
           ++nextSlot) {
        if (plan.stopAfter(nextSlot)) shared.lastSlot = nextSlot;
      }
    };
    while (shared.running > 0) {
      shared.changed.wait_for(lock, std::chrono::milliseconds(250));
      tellFinishedSlots();
      if (progress) progress(shared.done, tasks);
    }
    // The last state also when the workers were done before this thread first looked.
    tellFinishedSlots();
    if (progress) progress(shared.done, tasks);
  }
  for (std::thread& t : threads) t.join();
  const std::size_t kept = std::min<std::size_t>(plan.games.size(), static_cast<std::size_t>(shared.lastSlot) + 1);
  for (AiGames& ai : results.ais) {
    ai.games.resize(kept);
    int wrongAnswers = 0, faults = 0;
    for (const GameRecord& r : ai.games) {
      wrongAnswers += r.wrongAnswers;
      faults += r.faults;
    }
    ai.wrongAnswers = wrongAnswers;
    if (ai.ai.isExternal()) ai.externalFaults = faults;
  }
  return !shared.failed;
}

}  // namespace cli
