/*
 * Checks what readInputFile returns for files it must refuse, cut short or fail to open, through
 * the error, its messages and the bytes. The inputs are made in the temporary folder that
 * FilesTest creates before each test and removes afterwards.
 */
#include "sys/input_file.h"

#include <sys/stat.h>

#include "files_fixture.h"

namespace {

struct RefusedInput {
  const char* label;
  FileProblem problem;
  const char* englishReason;  // a part of the message
};

}  // namespace

TEST_F(FilesTest, ReaderRefusesWhatIsNotARegularFileAtOnce) {
  // Nothing writes to this FIFO, so a reader that opened it in the ordinary blocking way would
  // hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  fs::create_directory(path("folder"));
  const std::vector<std::pair<std::string, RefusedInput>> cases{
      {path("fifo"), {"FIFO", FileProblem::NotRegular, "is a FIFO, not a regular file"}},
      {path("folder"), {"directory", FileProblem::NotRegular, "is a directory, not a regular file"}},
      {"/dev/zero", {"device", FileProblem::NotRegular, "is a character device"}},
      {path("missing"), {"missing", FileProblem::CannotOpen, "No such file or directory"}},
      {"", {"empty path", FileProblem::EmptyPath, "no file name given"}},
  };
  for (const auto& [name, expected] : cases) {
    // /dev/zero never ends, so under Ignore a reader that minded only the limit would return
    // zeros; the refusal has to come from the file type.
    for (const PastLimit past : {PastLimit::Ignore, PastLimit::Refuse}) {
      const InputFile read = readInputFile(name, TextFileLimit, past);
      EXPECT_EQ(read.error.problem, expected.problem) << expected.label;
      EXPECT_NE(describeInEnglish(read.error).find(expected.englishReason), std::string::npos)
          << expected.label << ": " << describeInEnglish(read.error);
      EXPECT_FALSE(describeInJapanese(read.error).empty());
      EXPECT_TRUE(read.bytes.empty());
    }
  }
}

TEST_F(FilesTest, ReaderStopsAtTheLimit) {
  writeText("exact", std::string(10, 'a'));
  // One byte over the limit of 10, the smallest size at which the two modes differ.
  writeText("longer", std::string(11, 'b'));

  EXPECT_EQ(readInputFile(path("exact"), 10, PastLimit::Refuse).bytes, std::string(10, 'a'));
  const InputFile refused = readInputFile(path("longer"), 10, PastLimit::Refuse);
  EXPECT_EQ(refused.error.problem, FileProblem::TooLarge);
  EXPECT_EQ(describeInEnglish(refused.error), "is larger than the limit of 10 bytes");
  EXPECT_TRUE(refused.bytes.empty());

  // A fixed-length format keeps its first bytes and ignores the rest.
  const InputFile cut = readInputFile(path("longer"), 10, PastLimit::Ignore);
  EXPECT_FALSE(cut.error);
  EXPECT_EQ(cut.bytes, std::string(10, 'b'));
}

TEST_F(FilesTest, ReaderGivesTheSystemReasonForAnUnreadableFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
  writeText("locked", "x");
  // TearDown can still delete this file, since unlinking needs write permission on the folder, not
  // on the file.
  fs::permissions(path("locked"), fs::perms::none);
  const InputFile read = readInputFile(path("locked"), 10, PastLimit::Refuse);
  EXPECT_EQ(read.error.problem, FileProblem::CannotOpen);
  EXPECT_EQ(describeInEnglish(read.error), "Permission denied");
}
