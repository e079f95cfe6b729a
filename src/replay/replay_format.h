#pragma once
// The 513-byte replay file: one byte of move count, the 256 sequence colours (pair k's axis
// then child), and 128 move slots (column then rotation). Bytes in, bytes out: nothing here
// touches a game.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

inline constexpr std::size_t ReplayFileSize = 513;
inline constexpr int ReplaySlots = 128;
inline constexpr int ReplayMaxMoves = 127;

struct ReplayRecord {
  std::int32_t moveCount = 0;
  std::array<std::int32_t, 2 * ReplaySlots> sequence{};
  std::array<std::int32_t, ReplaySlots> moveX{};
  std::array<std::int32_t, ReplaySlots> moveRotation{};
  bool operator==(const ReplayRecord&) const = default;
};

using ReplayBytes = std::array<std::uint8_t, ReplayFileSize>;

// Every value cut to its low 8 bits, in file order.
ReplayBytes writeReplay(const ReplayRecord& record);

// Why `record` cannot be stored and rebuilt, in the words the console shows; empty when it
// can: a move count of 0..127, every colour 1..4, and every move that is played again with a
// column 1..6 and a rotation 0..3. A child in a wall is allowed: the rebuild places nothing
// for that move, as for any move whose start cells are taken.
std::string replayProblem(const ReplayRecord& record);

struct ReplayReadResult {
  std::optional<ReplayRecord> record;
  std::string problem;  // set when `record` is empty
};

// Reads the first 513 bytes, each as a signed byte, and validates them; later bytes are ignored.
ReplayReadResult readReplay(std::span<const std::uint8_t> bytes);
