// A new file put in place on a file system without hard links (FAT, exFAT, some network shares),
// where link() fails with EPERM: this test program's own link() refuses as they do while
// `refuseLinks` is set, and calls the system's link otherwise.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "sys/output_file.h"
#include "files_fixture.h"

namespace {
bool refuseLinks = false;

// Sets `refuseLinks` for the life of a test.
struct LinksRefused {
  LinksRefused() { refuseLinks = true; }
  ~LinksRefused() { refuseLinks = false; }
};
}  // namespace

extern "C" int link(const char* from, const char* to) noexcept {
  if (refuseLinks) {
    errno = EPERM;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

TEST_F(FilesTest, ANewFileIsPutInPlaceWhereHardLinksAreRefused) {
  const LinksRefused refused;
  OutputFile stream;
  ASSERT_FALSE(stream.open(path("rows.csv"), WriteMode::CreateNew));
  ASSERT_FALSE(stream.append("a whole run\n"));
  ASSERT_FALSE(stream.commit());
  EXPECT_EQ(readText("rows.csv"), "a whole run\n");
  EXPECT_EQ(entries(dir_.string()), std::vector<std::string>{"rows.csv"});

  // Still never over a name taken meanwhile.
  OutputFile late;
  ASSERT_FALSE(late.open(path("late.csv"), WriteMode::CreateNew));
  ASSERT_FALSE(late.append("mine\n"));
  writeText("late.csv", "someone else's\n");
  EXPECT_EQ(late.commit().problem, FileProblem::AlreadyExists);
  EXPECT_EQ(readText("late.csv"), "someone else's\n");
  EXPECT_EQ(entries(dir_.string()), (std::vector<std::string>{"late.csv", "rows.csv"}));
}
