#pragma once
// UTF-8 as the files and messages take it: well-formed characters only, with no overlong
// form, no surrogate and no code point past U+10FFFF.
#include <cstddef>
#include <string_view>

inline bool isUtf8ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

enum class Utf8Form {
  Whole,      // a well-formed character of `length` bytes
  CutShort,   // its bytes are right as far as `text` goes, but `text` ends before it does
  Malformed,  // its first bytes do not start one
};

struct Utf8Character {
  Utf8Form form = Utf8Form::Malformed;
  std::size_t length = 0;  // of a whole character
};

// The character at the start of `text`, whose first byte is 0x80 or above.
Utf8Character utf8CharacterAt(std::string_view text);
