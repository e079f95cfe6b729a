#include "position/position_text.h"

namespace {

bool isAllowedControl(unsigned char c) { return c == '\t' || c == '\n' || c == '\r'; }

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the UTF-8 sequence that starts with `lead`, and the range its second byte must
// fall in so that no overlong form, surrogate or code point above U+10FFFF passes; 0 for a
// byte that cannot start a sequence.
int sequenceLength(unsigned char lead, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    return 4;
  }
  return 0;
}

}  // namespace

bool isPositionText(std::string_view bytes, bool cutShort) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      if ((c < 0x20 && !isAllowedControl(c)) || c == 0x7F) return false;
      ++i;
      continue;
    }
    unsigned char low = 0, high = 0;
    const int length = sequenceLength(c, low, high);
    if (length == 0) return false;
    for (int k = 1; k < length; ++k) {
      if (i + k >= bytes.size()) return cutShort;
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if (!isContinuation(next) || (k == 1 && (next < low || next > high))) return false;
    }
    i += length;
  }
  return true;
}
