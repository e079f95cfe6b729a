// What the tool does with names that are no file it can read, and with an answer it cannot
// write: a reason on standard error, a failing exit code, and never a wait.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "cli_support.h"
#include "sys/input_file.h"
#include "replay/replay_format.h"

namespace {

const std::string Position = "RRB...\nnext:\nGY\n";

struct BadInput {
  const char* name;
  std::string path;      // relative to the test folder unless absolute; "''" is the empty name
  std::string english;   // the reason a position command gives
  std::string japanese;  // the reason the replay listing gives (the window's words)
};

std::vector<BadInput> badInputs(const TempFolder& folder) {
  const std::string dir = folder.path().string() + "/";
  return {
      {"missing", dir + "missing", std::strerror(ENOENT), std::strerror(ENOENT)},
      {"folder", dir + "folder", "is a directory, not a regular file", "(フォルダ)"},
      {"fifo", dir + "fifo", "is a FIFO, not a regular file", "(FIFO)"},
      {"device", "/dev/zero", "is a character device, not a regular file", "(デバイス)"},
      {"empty name", "''", "no file name given", "ファイル名がありません"},
  };
}

TEST(CliFiles, InputsThatAreNoRegularFileAreRefusedAtOnceWithTheReason) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "folder");
  ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
  for (const BadInput& input : badInputs(folder)) {
    SCOPED_TRACE(input.name);
    for (const std::string command : {"chain ", "ai 1 "}) {
      const CliRun run = folder.run(command + input.path);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find("cannot read the position file: " + input.english), std::string::npos)
          << run.err;
    }
    const CliRun replay = folder.run("replay " + input.path);
    EXPECT_EQ(replay.exitCode, 1);
    EXPECT_EQ(replay.out, "");
    EXPECT_NE(replay.err.find("リプレイをロードできませんでした: "), std::string::npos) << replay.err;
    EXPECT_NE(replay.err.find(input.japanese), std::string::npos) << replay.err;
  }
}

TEST(CliFiles, APositionFilePastTheLimitIsRefusedNamingTheLimit) {
  TempFolder folder;
  const std::string file = folder.write("huge.txt", std::string(TextFileLimit, '#') + "\n" + Position);
  const CliRun run = folder.run("chain " + file);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("larger than the limit of " + std::to_string(TextFileLimit) + " bytes"),
            std::string::npos)
      << run.err;
}

// The answer is the point of every command: when it cannot be written, the run has failed.
TEST(CliFiles, AnAnswerThatCannotBeWrittenFails) {
  TempFolder folder;
  const std::string position = folder.write("p.txt", Position);
  const std::string replay = folder.write("r.rep", std::string(ReplayFileSize, '\1'));
  for (const std::string& command :
       {"chain " + position, "ai 1 " + position, "replay " + replay, std::string("--help")}) {
    SCOPED_TRACE(command);
    const CliRun full = folder.run(command + " >/dev/full");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_NE(full.err.find(std::string("cannot write to standard output: ") + std::strerror(ENOSPC)),
              std::string::npos)
        << full.err;
    const CliRun closed = folder.run(command + " >&-");
    EXPECT_EQ(closed.exitCode, 1);
    EXPECT_NE(closed.err.find("standard output is closed"), std::string::npos) << closed.err;
  }
}

// A summary that cannot be printed fails the run, said once with the system's reason, and a
// reader of standard output that has gone away ends it; either way the games it sums up are
// in the files asked for by then.
TEST(CliFiles, AFailedSummaryStillLeavesTheFiles) {
  const struct {
    const char* output;
    bool failureSeen;  // false: the exit code and messages are those of the pipe's reader
  } outputs[] = {{" >/dev/full", true}, {" | true", false}};
  for (const auto& output : outputs) {
    SCOPED_TRACE(output.output);
    TempFolder folder;
    const auto path = [&](const char* name) { return (folder.path() / name).string(); };
    for (const std::string& command :
         {"selfplay --ai 1 --games 2 --seed 1 --moves 5 --csv " + path("selfplay.csv"),
          "compare --ai 1,7 --games 2 --seed 1 --moves 5 --csv " + path("compare.csv"),
          "merge --csv " + path("merged.csv") + " " + path("compare.csv")}) {
      SCOPED_TRACE(command);
      const CliRun run = folder.run(command + output.output);
      if (!output.failureSeen) continue;
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.err, std::string("tokokupuro-cli: cannot write to standard output: ") +
                             std::strerror(ENOSPC) + "\n");
    }
    for (const char* csv : {"selfplay.csv", "compare.csv"})
      EXPECT_EQ(readWholeFile(path(csv)).rfind("ai,ai_name,seed,game,", 0), 0u) << csv;
    EXPECT_EQ(readWholeFile(path("merged.csv")), readWholeFile(path("compare.csv")));
  }
}

// --overwrite replaces earlier outputs; a FIFO or a folder at the name is refused before any
// game is played and stays as it was.
TEST(CliFiles, OutputsThatAreNoRegularFileAreRefusedEvenWithOverwrite) {
  TempFolder folder;
  const std::string fifo = (folder.path() / "fifo").string();
  const std::string dir = (folder.path() / "folder").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir);
  const std::string shard = folder.write("shard.csv", "");
  ASSERT_EQ(folder.run("compare --ai 1,5 --games 1 --seed 1 --moves 5 --overwrite --csv " + shard).exitCode,
            0);
  const struct {
    std::string target;
    const char* reason;
  } targets[] = {{fifo, "is a FIFO, not a regular file"}, {dir, "is a directory, not a regular file"}};
  for (const auto& target : targets) {
    for (const std::string command : {"selfplay --ai 1 --games 1 --seed 1 --moves 5 --overwrite --csv ",
                                      "compare --ai 1,5 --games 1 --seed 1 --moves 5 --overwrite --report ",
                                      "merge --overwrite --csv "}) {
      const std::string args = command + target.target + (command.starts_with("merge") ? " " + shard : "");
      SCOPED_TRACE(args);
      const CliRun run = folder.run(args);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find(target.target + ": cannot write the "), std::string::npos) << run.err;
      EXPECT_NE(run.err.find(target.reason), std::string::npos) << run.err;
    }
  }
  EXPECT_EQ(std::filesystem::symlink_status(fifo).type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// The same holds for the replay names: a FIFO or a folder at the name of the last game's
// replay stops the run before its first game, not after every game was played.
TEST(CliFiles, ReplayNamesThatAreNoRegularFileAreRefusedBeforeAnyGame) {
  TempFolder folder;
  const std::string dir = (folder.path() / "replays").string();
  const std::string play = " --games 2 --seed 1 --moves 5 --overwrite --save-replays " + dir;
  const struct {
    std::string args;
    std::string lastReplay;
  } runs[] = {
      {"selfplay --ai 1" + play, dir + "/ai1-seed1-game0002.rep"},
      {"compare --ai 1,5" + play + " --csv " + (folder.path() / "games.csv").string(),
       dir + "/ai5-seed1-game0002.rep"},
  };
  for (const auto& r : runs) {
    const struct {
      const char* kind;
      void (*make)(const std::string&);
      const char* reason;
    } kinds[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is a FIFO, not a regular file"},
        {"folder", [](const std::string& p) { std::filesystem::create_directories(p); },
         "is a directory, not a regular file"},
    };
    for (const auto& kind : kinds) {
      SCOPED_TRACE(r.args + " / " + kind.kind);
      std::filesystem::remove_all(dir);
      std::filesystem::create_directory(dir);
      kind.make(r.lastReplay);
      const CliRun run = folder.run(r.args);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err,
                r.lastReplay + ": cannot write the replay: " + kind.reason + "; nothing was played\n");
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
      EXPECT_FALSE(std::filesystem::exists(folder.path() / "games.csv"));
    }
  }
}

// A name the system cannot take is refused before the first game, not at the final rename
// after the whole run (the temporary file beside it has a shorter name and is made fine).
TEST(CliFiles, AnOutputNameTooLongIsRefusedBeforeAnyGame) {
  TempFolder folder;
  const std::string name = (folder.path() / std::string(NAME_MAX + 1, 'a')).string();
  const std::string play = " --games 1 --seed 1 --moves 5";
  const struct {
    std::string args;
    const char* what;
  } runs[] = {
      {"selfplay --ai 1" + play + " --csv " + name, "CSV file"},
      {"compare --ai 1,5" + play + " --csv " + name, "CSV file"},
      {"compare --ai 1,5" + play + " --report " + name, "report"},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.args);
    const CliRun run = folder.run(r.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, name + ": cannot write the " + r.what + ": " + std::strerror(ENAMETOOLONG) + "\n");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // stderr.txt
}

// A replay folder where no file can be made stops the run before its first game, as an
// unwritable CSV does.
TEST(CliFiles, AReplayFolderWithoutWriteAccessIsRefusedBeforeAnyGame) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder whatever its mode";
  TempFolder folder;
  const std::filesystem::path dir = folder.path() / "replays";
  std::filesystem::create_directory(dir);
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const std::string play = " --games 1 --seed 1 --moves 5 --save-replays " + dir.string();
  for (const std::string& args : {"selfplay --ai 1" + play, "compare --ai 1,5" + play}) {
    SCOPED_TRACE(args);
    const CliRun run = folder.run(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, (dir / "ai1-seed1-game0001.rep").string() +
                           ": cannot write the replay: " + std::strerror(EACCES) + "; nothing was played\n");
  }
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// An environment variable given back its value, or unset again, however the test ends.
class VariableRestored {
 public:
  explicit VariableRestored(std::string name) : name_(std::move(name)) {
    if (const char* value = std::getenv(name_.c_str())) value_ = value;
  }
  ~VariableRestored() {
    if (value_)
      ::setenv(name_.c_str(), value_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  VariableRestored(const VariableRestored&) = delete;
  VariableRestored& operator=(const VariableRestored&) = delete;

 private:
  std::string name_;
  std::optional<std::string> value_;
};

// The report's plots are drawn in a folder under TMPDIR; when TMPDIR names no folder the run
// is refused with the reason before any game, instead of ending on an uncaught exception.
TEST(CliFiles, AReportWithoutATemporaryFolderIsRefusedWithTheReason) {
  TempFolder folder;
  const std::string shard = (folder.path() / "shard.csv").string();
  ASSERT_EQ(folder.run("compare --ai 1,5 --games 1 --seed 1 --moves 5 --csv " + shard).exitCode, 0);
  const std::string report = (folder.path() / "report.html").string();
  const struct {
    std::string tmpdir;
    int error;
  } cases[] = {{(folder.path() / "missing").string(), ENOENT}, {shard, ENOTDIR}};
  const VariableRestored restore("TMPDIR");  // the test's own folders come from TMPDIR too
  for (const auto& c : cases) {
    ASSERT_EQ(::setenv("TMPDIR", c.tmpdir.c_str(), 1), 0);
    for (const std::string& args : {"compare --ai 1,5 --games 1 --seed 1 --moves 5 --report " + report,
                                    "merge --report " + report + " " + shard}) {
      SCOPED_TRACE(args + " with TMPDIR=" + c.tmpdir);
      const CliRun run = folder.run(args);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err,
                report +
                    ": cannot create a temporary folder for the plots: the system's temporary folder "
                    "(TMPDIR): " +
                    std::strerror(c.error) + "\n");
    }
  }
  EXPECT_FALSE(std::filesystem::exists(report));
}

TEST(CliFiles, TheCsvAndTheReportAtOneNameAreRefusedBeforeAnyGame) {
  TempFolder folder;
  const std::string shard = folder.write("shard.csv", "");
  ASSERT_EQ(folder.run("compare --ai 1,5 --games 1 --seed 1 --moves 5 --overwrite --csv " + shard).exitCode,
            0);
  for (const std::string& command : {std::string("compare --ai 1,5 --games 1 --seed 1 --moves 5 --overwrite"),
                                     "merge --overwrite " + shard}) {
    const std::string args = command + " --csv out.csv --report ./out.csv";
    SCOPED_TRACE(args);
    const CliRun run = folder.run(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "./out.csv: --csv and --report name the same file\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.csv"));
  }
}

// With --overwrite, a CSV or report named like one of the run's own replays would replace it;
// the clash is refused before any game and the replay of an earlier run stays as it was.
TEST(CliFiles, AnOutputNamedLikeAReplayOfTheRunIsRefusedBeforeAnyGame) {
  TempFolder folder;
  const std::string dir = (folder.path() / "replays").string();
  ASSERT_EQ(folder.run("selfplay --ai 1 --games 1 --seed 1 --moves 5 --save-replays " + dir).exitCode, 0);
  const std::string replay = dir + "/ai1-seed1-game0001.rep";
  const std::string saved = readWholeFile(replay);
  ASSERT_EQ(saved.size(), ReplayFileSize);
  const std::string alias = dir + "/./ai1-seed1-game0001.rep";
  const std::string play = " --games 1 --seed 1 --moves 5 --overwrite --save-replays " + dir;
  const struct {
    std::string args;
    const char* option;
  } runs[] = {
      {"selfplay --ai 1" + play + " --csv " + alias, "--csv"},
      {"compare --ai 1,5" + play + " --csv " + alias, "--csv"},
      {"compare --ai 1,5" + play + " --report " + alias, "--report"},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.args);
    const CliRun run = folder.run(r.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, alias + ": " + r.option + " names a replay of this run\n");
    EXPECT_EQ(readWholeFile(replay), saved);
  }
}

// An AI list that is not there stops the run; one that cannot be looked at is reported with the
// system's reason (never as missing), and the built-in AIs still run.
TEST(CliFiles, AnAiFileGetsTheReasonItCannotBeRead) {
  TempFolder folder;
  const std::string position = folder.write("pos.txt", Position);
  const std::filesystem::path loop = folder.path() / "loop";
  std::filesystem::create_symlink(loop, loop);
  const std::string missing = (folder.path() / "missing").string();
  const struct {
    std::string file;
    int exitCode;
    std::string message;
  } cases[] = {
      {missing, 2, missing + ": no such AI file\n"},
      {loop.string(), 0, loop.string() + ": " + std::strerror(ELOOP) + ", no external AIs read\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const CliRun run = folder.run("ai --ai-file " + c.file + " 4 " + position);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.message);
  }
}

}  // namespace
