#pragma once
// Breaking one line of text into rows that fit a width, for text drawn in a proportional font.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The rows of `text`, each at most `width` wide as `measure` (the pixel width of a piece of
// text) gives it. Rows break between UTF-8 characters, after the last blank of the row when the
// break would fall inside a word, and the blanks at a break are not carried to the next row. A
// character wider than `width` gets a row to itself. Empty text is one empty row.
std::vector<std::string> wrapText(std::string_view text, int width,
                                  const std::function<int(std::string_view)>& measure);
