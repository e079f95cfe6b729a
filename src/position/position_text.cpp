/*
 * Walks the bytes one UTF-8 character at a time and stops at the first that cannot be text; empty
 * input passes.
 */
#include "position/position_text.h"

#include "sys/utf8.h"

namespace {

bool isAllowedControl(unsigned char c) { return c == '\t' || c == '\n' || c == '\r'; }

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
    const Utf8Character character = utf8CharacterAt(bytes.substr(i));
    // The bytes E5 B1 at the end begin a three-byte character: accepted for a cut read, refused
    // for a whole file.
    if (character.form == Utf8Form::CutShort) return cutShort;
    if (character.form == Utf8Form::Malformed) return false;
    i += character.length;
  }
  return true;
}
