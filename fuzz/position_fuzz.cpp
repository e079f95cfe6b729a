// Position files come from people's editors: any bytes must give either a position or a
// message that names a line, and a position must survive being written out and read back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "position/position_file.h"
#include "position/position_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The start of a text is text too, as long as it may end in the middle of a character.
  if (isPositionText(text) && !isPositionText(text.substr(0, size / 2), true)) __builtin_trap();
  Position position;
  PositionError error;
  if (!parsePosition(text, position, error)) {
    if (error.english.rfind("line ", 0) != 0 || error.japanese.empty()) __builtin_trap();
    if (error.line < 1 || error.column < 1) __builtin_trap();
    return 0;
  }
  if (position.givenPairs < 1 || position.givenPairs > 128) __builtin_trap();
  Position again;
  if (!parsePosition(formatPosition(position), again, error)) __builtin_trap();
  if (again.board != position.board || again.sequence != position.sequence ||
      again.givenPairs != position.givenPairs)
    __builtin_trap();
  return 0;
}
