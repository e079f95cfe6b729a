#include "sys/output_file.h"

#include <sys/sysmacros.h>

#include <climits>

#include "files_fixture.h"

TEST_F(FilesTest, WriterNeverReplacesOrFollowsUnlessAskedToReplace) {
  writeText("outside", "keep me");
  struct Case {
    const char* label;
    WriteMode mode;
    FileProblem problem;
    const char* targetAfter;  // what reading the target name gives afterwards
  };
  const Case cases[] = {
      {"existing, create", WriteMode::CreateNew, FileProblem::AlreadyExists, "old"},
      {"existing, replace", WriteMode::Replace, FileProblem::None, "new"},
      {"link, create", WriteMode::CreateNew, FileProblem::AlreadyExists, "keep me"},
      {"link, replace", WriteMode::Replace, FileProblem::None, "new"},
  };
  for (const Case& c : cases) {
    const bool link = std::string(c.label).starts_with("link");
    fs::remove(path("target"));
    if (link) {
      fs::create_symlink(path("outside"), path("target"));
    } else {
      writeText("target", "old");
    }
    const FileError error = writeOutputFile(path("target"), "new", c.mode);
    EXPECT_EQ(error.problem, c.problem) << c.label;
    EXPECT_EQ(readText("target"), c.targetAfter) << c.label;
    EXPECT_EQ(readText("outside"), "keep me") << c.label << ": a link is never followed";
    EXPECT_EQ(entries(dir_.string()), (std::vector<std::string>{"outside", "target"})) << c.label;
  }
}

TEST_F(FilesTest, WriterReportsBadNamesWithTheirReason) {
  fs::create_directory(path("folder"));
  EXPECT_EQ(writeOutputFile("", "x", WriteMode::CreateNew).problem, FileProblem::EmptyPath);
  EXPECT_EQ(writeOutputFile("", "x", WriteMode::Replace).problem, FileProblem::EmptyPath);
  EXPECT_EQ(writeOutputFile(path("folder"), "x", WriteMode::Replace).problem, FileProblem::NotRegular);
  const FileError missing = writeOutputFile(path("no/such/file"), "x", WriteMode::CreateNew);
  EXPECT_EQ(describeInEnglish(missing), "No such file or directory");
}

// The temporary file beside the target has a longer name than it: a target name as long as the
// system allows is replaced all the same, at once or streamed.
TEST_F(FilesTest, TheLongestNameIsReplacedLikeAnyOther) {
  const std::string longest(NAME_MAX, 'n');
  EXPECT_FALSE(writeOutputFile(path(longest), "first", WriteMode::CreateNew));
  EXPECT_FALSE(writeOutputFile(path(longest), "second", WriteMode::Replace));
  EXPECT_EQ(readText(longest), "second");
  OutputFile stream;
  ASSERT_FALSE(stream.open(path(longest), WriteMode::Replace));
  ASSERT_FALSE(stream.append("third"));
  ASSERT_FALSE(stream.commit());
  EXPECT_EQ(readText(longest), "third");
  EXPECT_EQ(entries(dir_.string()), std::vector<std::string>{longest});
}

// Replacing is for earlier outputs: a FIFO or a device at the name (/dev/null given as an output,
// say) stays what it is, whether written at once or streamed.
TEST_F(FilesTest, ReplacingNeverSwapsAFifoOrDeviceForAFile) {
  std::vector<std::string> names;
  if (::mkfifo(path("fifo").c_str(), 0600) == 0) names.push_back("fifo");
  // A device node needs root to make; the FIFO shows the same where it cannot be made.
  if (::mknod(path("null").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) names.push_back("null");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const FileError error = writeOutputFile(path(name), "x", WriteMode::Replace);
    EXPECT_EQ(error.problem, FileProblem::NotRegular);
    EXPECT_NE(describeInEnglish(error).find("not a regular file"), std::string::npos);
    OutputFile stream;
    EXPECT_EQ(stream.open(path(name), WriteMode::Replace).problem, FileProblem::NotRegular);
    struct stat info {};
    ASSERT_EQ(::lstat(path(name).c_str(), &info), 0);
    EXPECT_FALSE(S_ISREG(info.st_mode));
  }
  EXPECT_EQ(entries(dir_.string()), names) << "no temporary file is left";
}

TEST_F(FilesTest, FullDiskLeavesNoPartialFile) {
  if (!mountFullDisk()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
  const std::string big(128 * 1024, 'x');
  for (const WriteMode mode : {WriteMode::CreateNew, WriteMode::Replace}) {
    const FileError error = writeOutputFile(fullDisk() + "/big", big, mode);
    EXPECT_EQ(error.problem, FileProblem::WriteFailed);
    EXPECT_EQ(describeInEnglish(error), "cannot be written (No space left on device)");
    EXPECT_TRUE(entries(fullDisk()).empty());
  }

  OutputFile stream;
  ASSERT_FALSE(stream.open(fullDisk() + "/rows.csv", WriteMode::CreateNew));
  FileError error;
  for (int i = 0; i < 100 && !error; ++i) error = stream.append(std::string(4096, 'r'));
  EXPECT_EQ(error.problem, FileProblem::WriteFailed);
  stream.discard();
  EXPECT_TRUE(entries(fullDisk()).empty());
}

TEST_F(FilesTest, StreamedFileAppearsOnlyWhenCommitted) {
  writeText("rows.csv", "earlier run\n");
  {
    OutputFile stream;
    ASSERT_FALSE(stream.open(path("rows.csv"), WriteMode::Replace));
    ASSERT_FALSE(stream.append("half a run\n"));
    EXPECT_EQ(readText("rows.csv"), "earlier run\n");
  }  // stopped before commit: the earlier file stays whole and no temporary file is left
  EXPECT_EQ(readText("rows.csv"), "earlier run\n");
  EXPECT_EQ(entries(dir_.string()), std::vector<std::string>{"rows.csv"});

  OutputFile stream;
  ASSERT_FALSE(stream.open(path("rows.csv"), WriteMode::Replace));
  ASSERT_FALSE(stream.append("a\n"));
  ASSERT_FALSE(stream.append("b\n"));
  ASSERT_FALSE(stream.commit());
  EXPECT_EQ(readText("rows.csv"), "a\nb\n");
  EXPECT_EQ(entries(dir_.string()), std::vector<std::string>{"rows.csv"});

  // A taken name is refused before anything is written when replacing was not asked for.
  OutputFile fresh;
  EXPECT_EQ(fresh.open(path("rows.csv"), WriteMode::CreateNew).problem, FileProblem::AlreadyExists);
}

TEST_F(FilesTest, NameTakenWhileStreamingIsNotOverwritten) {
  OutputFile stream;
  ASSERT_FALSE(stream.open(path("rows.csv"), WriteMode::CreateNew));
  ASSERT_FALSE(stream.append("mine\n"));
  writeText("rows.csv", "someone else's\n");
  EXPECT_EQ(stream.commit().problem, FileProblem::AlreadyExists);
  EXPECT_EQ(readText("rows.csv"), "someone else's\n");
  EXPECT_EQ(entries(dir_.string()), std::vector<std::string>{"rows.csv"});
}
