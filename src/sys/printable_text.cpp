#include "sys/printable_text.h"

namespace {
// The length of the well-formed UTF-8 character at the start of `text`, or 0 when there is
// none or it is a C1 control (U+0080..U+009F), which some terminals obey as they obey ESC.
std::size_t printableCharacterLength(std::string_view text) {
  const Utf8Character character = utf8CharacterAt(text);
  if (character.form != Utf8Form::Whole) return 0;
  const bool c1Control =
      static_cast<unsigned char>(text[0]) == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
  return c1Control ? 0 : character.length;
}
}  // namespace

std::string printableText(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += text[i++];
    } else if (const std::size_t length = byte >= 0x80 ? printableCharacterLength(text.substr(i)) : 0) {
      out += text.substr(i, length);
      i += length;
    } else {
      if (byte == '\r')
        out += "\\r";
      else if (byte == '\t')
        out += "\\t";
      else
        out += std::string("\\x") + Hex[byte >> 4] + Hex[byte & 0xF];
      ++i;
    }
  }
  return out;
}

// Built by appending: GCC 12 at -O3 sees a false overlap in "'" + std::string(...).
std::string quotedPrintable(std::string_view text, std::size_t limit) {
  std::string out = "'";
  if (text.size() <= limit) {
    out.append(printableText(text));
  } else {
    std::size_t cut = limit;
    while (cut > 0 && isUtf8ContinuationByte(text[cut])) --cut;
    out.append(printableText(text.substr(0, cut))).append("...");
  }
  return out.append("'");
}

std::string cutPrintable(std::string_view text, std::size_t characters) {
  std::size_t end = 0;
  for (std::size_t counted = 0; end < text.size() && counted < characters; ++counted) {
    ++end;
    while (end < text.size() && isUtf8ContinuationByte(text[end])) ++end;
  }
  std::string out = printableText(text.substr(0, end));
  if (end < text.size()) out += "…";
  return out;
}
