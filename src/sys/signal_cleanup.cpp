#include "sys/signal_cleanup.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>

extern char** environ;

namespace {
enum State : int { Free, Opening, File, Group, Folder, Undoing };

struct Slot {
  std::atomic<int> state{Free};
  // Written before the state is armed, read by the handler after.
  const char* path = nullptr;
  pid_t group = 0;
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only use lock-free atomics");

// Enough for a run on the most workers `compare` takes (1024), each writing a replay and
// keeping a process for each of up to fifteen external AIs. Untouched slots cost no memory.
std::array<Slot, 16384> slots;

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

sigset_t cleanupSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : Signals) sigaddset(&set, s);
  return set;
}

// Removes the files directly in `path`, then the folder, with system calls alone (listing a
// folder through the C library allocates). A program just killed may still add a file for a
// moment, so an emptied folder that will not go is emptied again, for a second at most.
void removeFolder(const char* path) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    alignas(dirent64) char names[4096];
    for (ssize_t length; (length = ::getdents64(folder, names, sizeof names)) > 0;) {
      for (ssize_t at = 0; at < length;) {
        const auto* entry = reinterpret_cast<const dirent64*>(names + at);
        ::unlinkat(folder, entry->d_name, 0);  // fails harmlessly for . and ..
        at += entry->d_reclen;
      }
    }
    ::close(folder);
    if (::rmdir(path) == 0 || errno != ENOTEMPTY) return;
    const timespec millisecond{0, 1'000'000};
    ::nanosleep(&millisecond, nullptr);
  }
}

bool claim(Slot& slot, int kind) {
  return slot.state.compare_exchange_strong(kind, Undoing, std::memory_order_acquire);
}

void undoEntries() {
  for (Slot& slot : slots) {
    // An opening thread holds the signals back, so it is running and arms or drops its entry
    // soon; the bound keeps a dying process from waiting forever all the same.
    for (long spins = 0; slot.state.load(std::memory_order_acquire) == Opening && spins < 100'000'000;
         ++spins) {
    }
    if (claim(slot, File)) {
      ::unlink(slot.path);
    } else if (claim(slot, Group)) {
      ::kill(-slot.group, SIGKILL);
    }
  }
  for (Slot& slot : slots) {
    if (claim(slot, Folder)) removeFolder(slot.path);
  }
}

extern "C" void undoAndDie(int signal) {
  undoEntries();
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  ::sigaction(signal, &standard, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
}
}  // namespace

void installSignalCleanup() {
  struct sigaction handler {};
  handler.sa_handler = undoAndDie;
  handler.sa_mask = cleanupSignals();
  for (const int s : Signals) {
    struct sigaction before {};
    if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &handler, nullptr);
  }
}

void SignalCleanup::open() {
  drop();
  const sigset_t held = cleanupSignals();
  ::pthread_sigmask(SIG_BLOCK, &held, &mask_);
  signalsHeld_ = true;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    int expected = Free;
    if (slots[i].state.compare_exchange_strong(expected, Opening, std::memory_order_acquire)) {
      slot_ = static_cast<int>(i);
      return;
    }
  }
}

void SignalCleanup::armFile(const std::string& path) { armPath(path, File); }

void SignalCleanup::armFolder(const std::string& path) { armPath(path, Folder); }

void SignalCleanup::armPath(const std::string& path, int kind) {
  path_ = path;
  if (slot_ >= 0) slots[slot_].path = path_.c_str();
  arm(kind);
}

void SignalCleanup::armGroup(pid_t group) {
  if (slot_ >= 0) slots[slot_].group = group;
  arm(Group);
}

int SignalCleanup::spawnGroup(pid_t& pid, const posix_spawn_file_actions_t* actions, char* const argv[]) {
  open();
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setsigmask(&attributes, &mask_);
  const int status = ::posix_spawnp(&pid, argv[0], actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (status == 0) {
    armGroup(pid);
  } else {
    drop();
  }
  return status;
}

void SignalCleanup::arm(int kind) {
  if (slot_ >= 0) slots[slot_].state.store(kind, std::memory_order_release);
  releaseSignals();
}

void SignalCleanup::releaseSignals() {
  if (!signalsHeld_) return;
  ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
  signalsHeld_ = false;
}

void SignalCleanup::drop() {
  if (slot_ >= 0) {
    Slot& slot = slots[slot_];
    int state = slot.state.load(std::memory_order_acquire);
    // An entry a handler is undoing stays as it is: the process is about to die.
    while (state != Undoing && !slot.state.compare_exchange_weak(state, Free, std::memory_order_release)) {
    }
    if (state == Undoing) {
      for (;;) ::pause();
    }
    slot_ = -1;
  }
  releaseSignals();
  path_.clear();
}
