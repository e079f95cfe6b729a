/*
 * Converts between a replay record and its fixed byte layout, and checks records. Reading runs
 * replayProblem before it hands a record out, while writing checks nothing and cuts each value to
 * a byte, so a caller that saves must run replayProblem first.
 */
#include "replay/replay_format.h"

#include <cstdio>

#include "board/board.h"

namespace {

constexpr std::size_t SequenceOffset = 1;
// 1 + 2 * 128 = 257; the 256 move bytes from there end exactly at the file size of 513.
constexpr std::size_t MovesOffset = SequenceOffset + 2 * ReplaySlots;

std::string formatted(const char* format, auto... values) {
  // A longer message is cut to 159 bytes plus the terminator, not overrun.
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

std::string colorProblem(const ReplayRecord& record) {
  for (int i = 0; i < 2 * ReplaySlots; ++i) {
    const std::int32_t color = record.sequence[i];
    if (isColor(color)) continue;
    const char* blob = i % 2 == 0 ? "軸" : "子";
    // Colours alternate axis, child: index 5 gives 5 / 2 + 1 = 3, the child of the third pair.
    return formatted("%d番目のペアの%sの色 %d が範囲外です (1..4)", i / 2 + 1, blob, color);
  }
  return {};
}

std::string moveProblem(const ReplayRecord& record) {
  // Slots from moveCount on are not checked, so leftover values there do not make a replay
  // invalid.
  for (int e = 0; e < record.moveCount; ++e) {
    const std::int32_t x = record.moveX[e];
    const std::int32_t r = record.moveRotation[e];
    if (x < 1 || x > 6) return formatted("%d手目の列 %d が範囲外です (1..6)", e + 1, x);
    if (r < 0 || r > 3) return formatted("%d手目の回転 %d が範囲外です (0..3)", e + 1, r);
  }
  return {};
}

}  // namespace

ReplayBytes writeReplay(const ReplayRecord& record) {
  ReplayBytes bytes{};
  bytes[0] = static_cast<std::uint8_t>(record.moveCount);
  for (int i = 0; i < 2 * ReplaySlots; ++i)
    bytes[SequenceOffset + i] = static_cast<std::uint8_t>(record.sequence[i]);
  for (int k = 0; k < ReplaySlots; ++k) {
    bytes[MovesOffset + 2 * k] = static_cast<std::uint8_t>(record.moveX[k]);
    bytes[MovesOffset + 2 * k + 1] = static_cast<std::uint8_t>(record.moveRotation[k]);
  }
  return bytes;
}

std::string replayProblem(const ReplayRecord& record) {
  // Must come first: moveProblem uses the count as its loop bound, and a count above 128 would
  // index past the slots.
  if (record.moveCount < 0 || record.moveCount > ReplayMaxMoves)
    return formatted("手数 %d が範囲外です (0..%d)", record.moveCount, ReplayMaxMoves);
  if (std::string problem = colorProblem(record); !problem.empty()) return problem;
  return moveProblem(record);
}

ReplayReadResult readReplay(std::span<const std::uint8_t> bytes) {
  // The reads below index up to byte 512 without a check of their own.
  if (bytes.size() < ReplayFileSize)
    return {std::nullopt,
            formatted("ファイルが短すぎます (%zuバイト、%zuバイト必要)", bytes.size(), ReplayFileSize)};
  const auto signedByte = [&](std::size_t offset) {
    // The sign is kept, so byte 0xFF reads as -1 and fails the range checks instead of passing as
    // 255.
    return static_cast<std::int32_t>(static_cast<std::int8_t>(bytes[offset]));
  };
  ReplayRecord record;
  record.moveCount = signedByte(0);
  for (int i = 0; i < 2 * ReplaySlots; ++i) record.sequence[i] = signedByte(SequenceOffset + i);
  for (int k = 0; k < ReplaySlots; ++k) {
    record.moveX[k] = signedByte(MovesOffset + 2 * k);
    record.moveRotation[k] = signedByte(MovesOffset + 2 * k + 1);
  }
  if (std::string problem = replayProblem(record); !problem.empty()) return {std::nullopt, problem};
  return {record, {}};
}
