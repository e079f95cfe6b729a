/*
 * Fills the colour sequence from a caller-supplied random source and makes rotated copies of it.
 */
#include "game/sequence.h"

#include <random>
#include <utility>

std::uint32_t randomDeviceValue() {
  static std::random_device device;
  return device();
}

void generateSequence(NextSequence& s, const RandomSource& random) {
  for (int i = 0; i < 256; ++i) s[i] = (i % 4) + 1;
  for (;;) {
    // Entry i swaps with one of entries 0 to i, itself included; swaps alone keep the colour
    // counts intact across repeated shuffles.
    for (std::uint32_t i = 255; i >= 1; --i) {
      const std::uint32_t j = random() % (i + 1);
      std::swap(s[i], s[j]);
    }
    unsigned colors = 0;
    // Colours 1, 3, 3, 2 set 0b0111, which is accepted.
    for (int n = 0; n < 4; ++n) colors |= 1u << (s[n] - 1);
    if (colors != 0b1111u) return;  // the first two pairs use at most three colours
  }
}

NextSequence rotatedSequence(const NextSequence& s, int first) {
  NextSequence out;
  for (int k = 0; k < SequencePairs; ++k) {
    const int source = (first + k) % SequencePairs;
    out[2 * k] = s[2 * source];
    out[2 * k + 1] = s[2 * source + 1];
  }
  return out;
}
