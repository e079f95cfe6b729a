#include "app/gtr_template.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ai/ai_test_support.h"
#include "sys/input_file.h"

namespace fs = std::filesystem;

namespace {
// Each test runs in a fresh empty directory, where ./data/gtr.txt is relative to.
class GtrTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "gtr_template_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  static void writeTemplateFile(const std::string& bytes) {
    fs::create_directories("data");
    std::ofstream("data/gtr.txt", std::ios::binary) << bytes;
  }

  // What the D key prints for a file holding `bytes`.
  static std::string dumpOf(const std::string& bytes) {
    writeTemplateFile(bytes);
    ConsoleCapture capture;
    DumpGtrTemplate(capture.console());
    return capture.text();
  }

  // The dump of a template whose first rows are `rows` and whose other rows are empty.
  static std::string expectedDump(const std::vector<std::string>& rows) {
    std::string text;
    for (std::size_t i = 0; i < 13; ++i) text += (i < rows.size() ? rows[i] : "000000") + "\n";
    return text;
  }

 private:
  fs::path previous_;
  fs::path dir_;
};

std::string lines(const std::vector<std::string>& rows, const char* end = "\n") {
  std::string text;
  for (const std::string& row : rows) text += row + end;
  return text;
}
}  // namespace

TEST_F(GtrTemplateTest, AllZeroFileDumpsAsZeros) {
  EXPECT_EQ(dumpOf(lines(std::vector<std::string>(13, "000000"))), expectedDump({}));
}

TEST_F(GtrTemplateTest, LabelsAreNumberedByFirstAppearance) {
  // Z before A, then B and C; the same x at opposite corners; a space is a label too.
  std::vector<std::string> rows(13, "000000");
  rows[0] = "Z0A000";
  rows[1] = "BABC00";
  rows[2] = "x 0 0 ";
  rows[12] = "00000x";
  EXPECT_EQ(dumpOf(lines(rows)),
            expectedDump({"102000", "323400", "560606", "000000", "000000", "000000", "000000", "000000",
                          "000000", "000000", "000000", "000000", "000005"}));
}

TEST_F(GtrTemplateTest, EachByteOfAMultiByteCharacterIsACell) {
  // "あい" is E3 81 82 E3 81 84 in UTF-8.
  EXPECT_EQ(dumpOf("あい\n"), expectedDump({"123124"}));
}

TEST_F(GtrTemplateTest, OtherCharactersInTheSamePlacesLoadTheSame) {
  std::vector<std::string> letters(13, "000000");
  letters[0] = "AAB000";
  letters[5] = "0000BA";
  std::vector<std::string> others = letters;
  others[0] = "77x000";
  others[5] = "0000x7";
  EXPECT_EQ(dumpOf(lines(letters)), dumpOf(lines(others)));
}

TEST_F(GtrTemplateTest, CarriageReturnLineEndsLoadLikeLineFeeds) {
  std::vector<std::string> rows(13, "0GG000");
  rows[3] = "YY0000";
  EXPECT_EQ(dumpOf(lines(rows, "\r\n")), dumpOf(lines(rows)));
  EXPECT_EQ(dumpOf(lines(rows, "\r\n")).substr(0, 28), "011000\n011000\n011000\n220000\n");
}

TEST_F(GtrTemplateTest, ExcessCharactersAndLinesAreIgnored) {
  // "CD" beyond column 6 gets no cell and no number, so E is 3; lines after the 13th and
  // a last line without a line feed change nothing.
  std::vector<std::string> rows(13, "000000");
  rows[0] = "AB0000CD";
  rows[1] = "E";
  EXPECT_EQ(dumpOf(lines(rows) + "\n\nFFFFFF\nGGGGGGG"), expectedDump({"120000", "300000"}));
}

TEST_F(GtrTemplateTest, ShortFilesLeaveTheRestEmptyAndLastLineNeedsNoLineFeed) {
  EXPECT_EQ(dumpOf("AB\n\n00C"), expectedDump({"120000", "000000", "003000"}));
}

TEST_F(GtrTemplateTest, LabelsFromTenOnPrintAsTwoDigits) {
  EXPECT_EQ(dumpOf("abcdef\nghijk0\n"), expectedDump({"123456", "78910110"}));
}

TEST_F(GtrTemplateTest, MissingFileLeavesTheTemplateAndDumpsZeros) {
  GtrTemplate t;
  t.cells[4][2] = 9;
  EXPECT_EQ(LoadGtrTemplate(t), -1);
  EXPECT_EQ(t.cells[4][2], 9);

  ConsoleCapture capture;
  DumpGtrTemplate(capture.console());
  EXPECT_EQ(capture.text(), expectedDump({}));
}

// Something at the name that is no readable template is reported, and the dump goes on
// with zeros at once: a FIFO is not waited on, a huge file not read to its end.
TEST_F(GtrTemplateTest, NamesThatAreNoTemplateFileAreReportedAtOnce) {
  struct Case {
    const char* name;
    void (*make)();
    std::string reason;
  };
  const Case cases[] = {
      {"folder", [] { fs::create_directories("data/gtr.txt"); }, "通常のファイルではありません (フォルダ)"},
      {"fifo",
       [] {
         fs::create_directories("data");
         mkfifo("data/gtr.txt", 0600);
       },
       "通常のファイルではありません (FIFO)"},
      {"device",
       [] {
         fs::create_directories("data");
         fs::create_symlink("/dev/zero", "data/gtr.txt");
       },
       "通常のファイルではありません (デバイス)"},
      {"too large", [] { writeTemplateFile(std::string(TextFileLimit + 1, '0')); },
       "大きすぎます (上限 " + std::to_string(TextFileLimit) + " バイト)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("data");
    c.make();
    GtrTemplate t;
    t.cells[0][0] = 5;
    EXPECT_EQ(LoadGtrTemplate(t), -1);
    EXPECT_EQ(t.cells[0][0], 5);
    ConsoleCapture capture;
    DumpGtrTemplate(capture.console());
    EXPECT_EQ(capture.text(),
              "./data/gtr.txt\nテンプレートを読み込めませんでした: " + c.reason + "\n" + expectedDump({}));
  }
}

TEST_F(GtrTemplateTest, LoadOverwritesEveryCell) {
  writeTemplateFile("0A\n");
  GtrTemplate t;
  t.cells[12][5] = 9;
  EXPECT_EQ(LoadGtrTemplate(t), 0);
  EXPECT_EQ(t.cells[0][1], 1);
  EXPECT_EQ(t.cells[12][5], 0);
}
