#pragma once
// What a run stopped by a signal (Ctrl-C, a job runner's TERM, a closed terminal or pipe) undoes
// before it dies: files it has begun and not finished, its temporary folders, and the process
// groups of the programs it started, which the signal does not reach since each has a group of
// its own. The program that wants this calls installSignalCleanup(); the process then dies of
// the signal as it would have.
//
// An entry is opened before the file is made or the program started, and armed after, with the
// signals held back on the opening thread in between; a handler running on another thread waits
// for an open entry to be armed or dropped. So no signal falls between the making and the arming.
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>

#include <string>

// Handlers for SIGINT, SIGTERM, SIGHUP and SIGPIPE, except for those the process was started to
// ignore (under nohup, or as a background job of a script).
void installSignalCleanup();

class SignalCleanup {
 public:
  SignalCleanup() = default;
  ~SignalCleanup() { drop(); }
  SignalCleanup(const SignalCleanup&) = delete;
  SignalCleanup& operator=(const SignalCleanup&) = delete;

  // Opens the entry. With every entry taken it opens none, and nothing is undone for it.
  void open();
  // Arms it to remove `path`, or to kill process group `group`, if a signal stops the process.
  void armFile(const std::string& path);
  void armGroup(pid_t group);
  // Opens the entry, starts `argv` (the program looked up in PATH) in a process group of its
  // own, and arms the entry to kill that group; drops it when the start fails. The program gets
  // the signal mask from before open(), not the signals held back. Returns posix_spawnp's
  // result: 0 when started, as `pid`.
  int spawnGroup(pid_t& pid, const posix_spawn_file_actions_t* actions, char* const argv[]);
  // Arms it to remove folder `path` with the files in it (no subfolders), after the files and
  // groups of the other entries: a program writing into the folder is stopped first.
  void armFolder(const std::string& path);
  // Drops the entry, armed or not: the file is in place or gone, the group reaped.
  void drop();

 private:
  void armPath(const std::string& path, int kind);
  void arm(int kind);
  void releaseSignals();

  int slot_ = -1;
  bool signalsHeld_ = false;
  sigset_t mask_{};   // this thread's signal mask before open()
  std::string path_;  // the handler reads it while the entry is armed
};
