/*
 * Classifies the character at the head of a text by its lead byte, then tests the following bytes
 * in order, so a wrong byte is told apart from a missing one.
 */
#include "sys/utf8.h"

Utf8Character utf8CharacterAt(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0) return {};
  // The range of the second byte that leaves out the forms above.
  const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (std::size_t i = 1; i < length; ++i) {
    // E2 82 at the end of a text is CutShort, while E2 41 is Malformed.
    if (i >= text.size()) return {Utf8Form::CutShort, 0};
    const auto next = static_cast<unsigned char>(text[i]);
    if (!isUtf8ContinuationByte(text[i]) || (i == 1 && (next < low || next > high))) return {};
  }
  return {Utf8Form::Whole, length};
}
