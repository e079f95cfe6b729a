// A console and its copy for the log strip: lines put together from the writes, bounded, escaped;
// and the rows a line is wrapped into.
#include "sys/console_lines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "sys/console.h"
#include "sys/console_capture.h"
#include "sys/text_wrap.h"

namespace {

using Rows = std::vector<std::string>;

TEST(ConsoleLines, PutsLinesTogetherFromWritesAndKeepsTheNewest) {
  ConsoleLines lines(3);
  for (const char* write : {"saved ", "replay/0001.rep\nfirst", " half", "\nthree\r\nfour\nfive"})
    lines.append(write);
  // "saved ..." fell out of the three kept; the unfinished "five" shows after them.
  EXPECT_EQ(lines.lines(), (Rows{"first half", "three", "four", "five"}));
  lines.append("\n");
  EXPECT_EQ(lines.lines(), (Rows{"three", "four", "five"}));
}

TEST(ConsoleLines, EscapesControlBytesAndCutsALongLineWithinBoundedMemory) {
  ConsoleLines lines(2);
  lines.append(std::string("bell\a esc\x1b[31m nul") + '\0' + "\n");
  // A line without end, far longer than the strip could ever show.
  lines.append(std::string(1 << 20, 'x'));
  const Rows kept = lines.lines();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], "bell\\x07 esc\\x1b[31m nul\\x00");
  EXPECT_EQ(kept[1], std::string(ConsoleLines::MaxCharacters, 'x') + "…");
  // A long line of characters that take four bytes each is cut the same way when it ends.
  std::string wide;
  for (int i = 0; i < 2000; ++i) wide += "\xF0\x9F\x98\x80";
  lines.append("\n" + wide + "\n");
  EXPECT_TRUE(lines.lines().back().ends_with("…"));
  EXPECT_LE(lines.lines().back().size(), 4 * ConsoleLines::MaxCharacters + 3);
}

TEST(ConsoleLines, TheConsoleCopiesWhatItWritesAndTheStreamGetsTheSameBytes) {
  ConsoleLines copy(4);
  std::string withCopy;
  std::string without;
  {
    ConsoleCapture capture;
    capture.console().copyTo(&copy);
    capture.console().print("saved %s (%d moves)\n", "replay/0001.rep", 12);
    capture.console().print("%s", "refused\x1b");
    capture.console().copyTo(nullptr);
    capture.console().print("after the copy ended\n");
    withCopy = capture.text();
  }
  {
    ConsoleCapture capture;
    capture.console().print("saved %s (%d moves)\n", "replay/0001.rep", 12);
    capture.console().print("%s", "refused\x1b");
    capture.console().print("after the copy ended\n");
    without = capture.text();
  }
  EXPECT_EQ(withCopy, without);
  EXPECT_EQ(copy.lines(), (Rows{"saved replay/0001.rep (12 moves)", "refused\\x1b"}));
}

TEST(Console, EachConsoleKeepsItsOwnWriteErrorAndAQuietOneWritesNothing) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  Console failing(full);
  ConsoleCapture capture;
  Console quiet(nullptr);
  failing.print("lost %d\n", 1);
  capture.console().print("kept\n");
  quiet.print("nowhere\n");
  EXPECT_EQ(failing.writeError(), ENOSPC);
  EXPECT_EQ(capture.console().writeError(), 0);
  EXPECT_EQ(quiet.writeError(), 0);
  EXPECT_EQ(capture.text(), "kept\n");
  std::fclose(full);
}

// Eight pixels for every byte: a three-byte character is 24 wide.
int eightPerByte(std::string_view text) { return 8 * static_cast<int>(text.size()); }

TEST(TextWrap, BreaksAtBlanksThenBetweenCharactersNeverInsideOne) {
  const struct {
    const char* what;
    std::string text;
    int width;
    Rows rows;
  } cases[] = {
      {"empty text is an empty row", "", 80, {""}},
      {"text that fits", "saved", 80, {"saved"}},
      {"at the last blank, none carried over", "aaaa bbbb cccc", 80, {"aaaa bbbb", "cccc"}},
      {"a run of blanks at the break", "aaaa     bbbb", 48, {"aaaa", "bbbb"}},
      {"a word longer than the row", "abcdefghijklm", 40, {"abcde", "fghij", "klm"}},
      {"whole characters only", "あいうえお", 56, {"あい", "うえ", "お"}},
      {"a character wider than the row", "あい", 16, {"あ", "い"}},
  };
  for (const auto& c : cases) EXPECT_EQ(wrapText(c.text, c.width, eightPerByte), c.rows) << c.what;
}

}  // namespace
