/*
 * Pins down the byte layout of a stored replay and the checks made on it. A valid three-move
 * record is written to bytes, read back and compared, then damaged one way at a time to see that
 * reading fails with a message naming the fault. The limit on the move count is tested on the
 * record itself, without going through bytes.
 */
#include "replay/replay_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Three moves; the first pair is red under a blue child, dropped at column 3, Up.
ReplayRecord threeMoveRecord() {
  ReplayRecord r;
  r.moveCount = 3;
  for (int i = 0; i < 256; ++i) r.sequence[i] = i % 4 + 1;
  r.sequence[0] = 1;
  r.sequence[1] = 2;
  // All 128 slots are filled, not just the three played, so tests can look at the last slot and
  // spoil unplayed ones.
  for (int k = 0; k < 128; ++k) {
    r.moveX[k] = k % 6 + 1;
    r.moveRotation[k] = 2;
  }
  r.moveX[0] = 3;
  r.moveRotation[0] = 0;
  return r;
}

std::vector<std::uint8_t> bytesOf(const ReplayRecord& r) {
  const ReplayBytes b = writeReplay(r);
  return {b.begin(), b.end()};
}

}  // namespace

TEST(ReplayFormat, FieldsSitAtTheirOffsetsAndReadBack) {
  const ReplayRecord r = threeMoveRecord();
  std::vector<std::uint8_t> bytes = bytesOf(r);
  // One count byte, 256 colours and 128 pairs of column and rotation: 1 + 256 + 2 * 128 = 513.
  // Slot k has its column at 257 + 2k and its rotation at 258 + 2k, which puts slot 127's rotation
  // at 512.
  ASSERT_EQ(bytes.size(), 513u);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 1);
  EXPECT_EQ(bytes[2], 2);
  EXPECT_EQ(bytes[257], 3);
  EXPECT_EQ(bytes[258], 0);
  EXPECT_EQ(bytes[512], 2);  // rotation of slot 127

  bytes.insert(bytes.end(), {0xFF, 0x00, 0x80});  // trailing bytes are not part of the file
  const ReplayReadResult read = readReplay(bytes);
  ASSERT_TRUE(read.record) << read.problem;
  EXPECT_EQ(*read.record, r);
}

TEST(ReplayFormat, SlotsThatAreNotPlayedMayHoldAnything) {
  ReplayRecord r = threeMoveRecord();
  // With three moves, slots 0 to 2 are played, so slot 3 is the first whose column and rotation
  // may be out of range.
  r.moveX[3] = 0;
  r.moveRotation[3] = -7;
  r.moveX[127] = 100;
  const ReplayReadResult read = readReplay(bytesOf(r));
  ASSERT_TRUE(read.record) << read.problem;
  EXPECT_EQ(*read.record, r);

  ReplayRecord empty = threeMoveRecord();
  empty.moveCount = 0;
  empty.moveX.fill(0);
  empty.moveRotation.fill(0);
  EXPECT_TRUE(readReplay(bytesOf(empty)).record);
}

TEST(ReplayFormat, RejectsWhatCannotBeRebuiltWithTheReason) {
  using Bytes = std::vector<std::uint8_t>;
  struct Case {
    const char* name;
    std::function<void(Bytes&)> spoil;
    const char* reasonPart;
  };
  const auto setByte = [](std::size_t offset, std::uint8_t value) {
    // Captures by value, because offset and value are gone by the time the returned lambda runs.
    return [=](Bytes& b) { b[offset] = value; };
  };
  // Messages count pairs and moves from 1: offset 256 is the child of pair 128, and offset 261 the
  // column of move 3. Count and rotation bytes are read as signed, so 0xFF is -1 and 0x80 is -128.
  const Case cases[] = {
      {"one byte short", [](Bytes& b) { b.pop_back(); }, "短すぎます (512バイト"},
      {"empty file", [](Bytes& b) { b.clear(); }, "短すぎます (0バイト"},
      {"count -1", setByte(0, 0xFF), "手数 -1"},
      {"count -128", setByte(0, 0x80), "手数 -128"},
      {"empty colour in the last pair", setByte(256, 0), "128番目のペアの子の色 0"},
      {"garbage colour", setByte(1, 6), "1番目のペアの軸の色 6"},
      {"colour 5", setByte(100, 5), "の色 5"},
      {"column 0", setByte(257, 0), "1手目の列 0"},
      {"column 7", setByte(261, 7), "3手目の列 7"},
      {"rotation 4", setByte(258, 4), "1手目の回転 4"},
      {"rotation -1", setByte(260, 0xFF), "2手目の回転 -1"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh valid record, so the one spoiled spot is the sole cause of the
    // rejection.
    Bytes bytes = bytesOf(threeMoveRecord());
    c.spoil(bytes);
    const ReplayReadResult read = readReplay(bytes);
    EXPECT_FALSE(read.record) << c.name;
    EXPECT_NE(read.problem.find(c.reasonPart), std::string::npos) << c.name << ": " << read.problem;
  }
}

TEST(ReplayFormat, GamesPast127MovesCannotBeStored) {
  ReplayRecord r = threeMoveRecord();
  // Checked before writing, since 128 in a signed byte would come back as -128.
  r.moveCount = 128;
  EXPECT_NE(replayProblem(r).find("手数 128"), std::string::npos);
  r.moveCount = 127;
  EXPECT_EQ(replayProblem(r), "");
}
