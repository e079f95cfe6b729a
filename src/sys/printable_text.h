#pragma once
// Text from outside (a file, another program) put into a message: control bytes, C1 control
// characters and bytes that are not UTF-8 are written as escapes (\r, \t, \x00, \xc2\x9b), so
// that a NUL cannot cut the message short and nothing raw reaches the terminal.
#include <string>
#include <string_view>

#include "sys/utf8.h"

std::string printableText(std::string_view text);

// The same in single quotes, cut short after at most `limit` bytes (never inside a character)
// with "..." when longer.
std::string quotedPrintable(std::string_view text, std::size_t limit);

// The printable text of at most the first `characters` characters of `text` (a byte that starts
// no character counts as one), followed by "…" when there were more: how a value from outside
// is echoed in a message, so that a 100 MB field costs a line, not 100 MB.
std::string cutPrintable(std::string_view text, std::size_t characters);
