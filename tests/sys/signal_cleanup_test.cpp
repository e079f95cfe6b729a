// A signal that stops the process removes the files it had begun. Each case dies in a child
// process of its own (a death test); the folder is looked at afterwards.
#include "sys/signal_cleanup.h"

#include <signal.h>

#include "sys/output_file.h"
#include "files_fixture.h"

namespace {
// Outputs begun and never finished: a long file's temporary file, and an entry armed only
// after the signal came, which the signal waits for.
void dieWhileWriting(const std::string& folder, int signal) {
  installSignalCleanup();
  OutputFile csv;
  if (csv.open(folder + "/games.csv", WriteMode::CreateNew)) _exit(2);
  if (csv.append("game,score\n")) _exit(2);
  SignalCleanup late;
  late.open();
  const std::string partial = folder + "/partial.rep";
  std::ofstream(partial) << "half";
  ::raise(signal);  // held back until the file is armed
  late.armFile(partial);
  _exit(3);  // not reached: the signal ends the process as soon as it is let through
}
}  // namespace

TEST_F(FilesTest, ASignalRemovesTheFilesBegunAndTheProcessDiesOfIt) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    EXPECT_EXIT(dieWhileWriting(dir_.string(), signal), ::testing::KilledBySignal(signal), "") << signal;
    EXPECT_EQ(entries(dir_.string()), std::vector<std::string>{}) << strsignal(signal);
  }
}

TEST_F(FilesTest, ASignalTheProcessWasToldToIgnoreStaysIgnored) {
  EXPECT_EXIT(
      {
        ::signal(SIGHUP, SIG_IGN);  // as under nohup
        installSignalCleanup();
        OutputFile csv;
        if (csv.open(dir_.string() + "/games.csv", WriteMode::CreateNew)) _exit(2);
        ::raise(SIGHUP);
        if (csv.commit()) _exit(2);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(entries(dir_.string()), std::vector<std::string>{"games.csv"});
}
