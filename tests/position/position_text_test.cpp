/*
 * Checks the test that tells position text from other bytes, first with a table of strings at the
 * edges of UTF-8 and the control range, then with a freshly written replay, which must not pass as
 * text.
 */
#include "position/position_text.h"

#include <gtest/gtest.h>

#include <string>

#include "replay/replay_format.h"

TEST(PositionText, TextIsUtf8WithoutControlBytesButTabCrLf) {
  struct Case {
    const char* name;
    std::string bytes;
    bool text;
  };
  using namespace std::string_literals;
  // The NUL case needs its s suffix: built from a plain literal, the string would end at the NUL
  // and leave the harmless "RB".
  const Case cases[] = {
      {"position", "# note\r\nRB....\nnext:\n\tRB GY\n", true},
      {"empty", "", true},
      {"Japanese comment", "# 三連鎖 ○\n", true},
      {"four-byte character", "\xF0\x9F\x98\x80", true},
      {"NUL", "RB\0..."s, false},
      {"colour byte 1", "\x01", false},
      {"escape", "\x1B[0m", false},
      {"DEL", "\x7F", false},
      {"lone continuation byte", "\x80", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"character cut at the end", "ab\xE3\x81", false},
      {"Latin-1 e acute", "caf\xE9", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isPositionText(c.bytes), c.text) << c.name;
  // Only the start of a longer file: a character cut by the limit is still text.
  EXPECT_TRUE(isPositionText("ab\xE3\x81", true));
  // The allowance covers only the cut character at the end; a control byte before it still refuses
  // the text.
  EXPECT_FALSE(isPositionText("ab\x01\xE3\x81", true));
}

TEST(PositionText, NoValidReplayIsText) {
  ReplayRecord record;
  record.moveCount = 0;
  for (int i = 0; i < 2 * ReplaySlots; ++i) record.sequence[i] = i % 4 + 1;
  // Makes sure the record is a valid replay first, since the refusal below would prove little for
  // a broken one.
  ASSERT_TRUE(replayProblem(record).empty());
  const ReplayBytes bytes = writeReplay(record);
  EXPECT_FALSE(isPositionText(std::string(bytes.begin(), bytes.end())));
}
