#pragma once
// The colour sequence: 128 pairs, pair k has its axis colour in entry 2k and its child
// colour in entry 2k + 1; the pair of move m is pair m mod 128.
#include <array>
#include <cstdint>
#include <functional>

#include "board/board.h"

using NextSequence = std::array<CellCode, 256>;

inline constexpr int SequencePairs = 128;

inline CellCode axisColorOf(const NextSequence& s, int pair) { return s[2 * (pair % SequencePairs)]; }
inline CellCode childColorOf(const NextSequence& s, int pair) { return s[2 * (pair % SequencePairs) + 1]; }

// A source of independent uniform 32-bit values.
using RandomSource = std::function<std::uint32_t()>;

// The process-wide non-deterministic source (a random device created once on first use).
std::uint32_t randomDeviceValue();

// Each colour 64 times, shuffled until the first two pairs hold at most three colours.
void generateSequence(NextSequence& s, const RandomSource& random = randomDeviceValue);

// `s` rotated so that pair k of the copy is pair (first + k) mod 128 of `s`.
NextSequence rotatedSequence(const NextSequence& s, int first);
