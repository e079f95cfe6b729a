/*
 * Fills each row with as many characters as fit, then gives back a word the break would cut.
 * characterEnds first turns the text into character offsets, so wrapText counts in characters and
 * slices bytes only at their ends.
 */
#include "sys/text_wrap.h"

#include "sys/utf8.h"

namespace {

// The byte offset after each character of `text`.
std::vector<std::size_t> characterEnds(std::string_view text) {
  std::vector<std::size_t> ends;
  for (std::size_t end = 0; end < text.size();) {
    ++end;
    while (end < text.size() && isUtf8ContinuationByte(text[end])) ++end;
    ends.push_back(end);
  }
  return ends;
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, int width,
                                  const std::function<int(std::string_view)>& measure) {
  if (text.empty()) return {""};
  const std::vector<std::size_t> ends = characterEnds(text);
  const auto startOf = [&](std::size_t i) { return i == 0 ? std::size_t{0} : ends[i - 1]; };
  const auto isBlank = [&](std::size_t i) { return text[startOf(i)] == ' '; };
  std::vector<std::string> rows;
  for (std::size_t first = 0; first < ends.size();) {
    const std::size_t start = startOf(first);
    const auto fits = [&](std::size_t last) { return measure(text.substr(start, ends[last] - start)) <= width; };
    // The last character that still fits, by halving: widths grow with every character added.
    std::size_t last = first;
    // The first character is taken unmeasured, so every pass advances even when it is too wide.
    // Rounding the middle up keeps the search moving: with last 3 and high 4 it tries 4, not 3
    // forever.
    for (std::size_t high = ends.size() - 1; last < high;) {
      const std::size_t middle = (last + high + 1) / 2;
      if (fits(middle)) {
        last = middle;
      } else {
        high = middle - 1;
      }
    }
    const bool insideWord = last + 1 < ends.size() && !isBlank(last) && !isBlank(last + 1);
    if (insideWord) {
      // With room for four characters, "ab cd" stops at "c"; last goes back to the blank and the
      // row becomes "ab". A word with no blank before it in the row is cut where it stands.
      for (std::size_t k = last; k > first; --k) {
        if (isBlank(k - 1)) {
          last = k - 1;
          break;
        }
      }
    }
    std::size_t rowEnd = last;
    while (rowEnd > first && isBlank(rowEnd)) --rowEnd;
    rows.emplace_back(text.substr(start, ends[rowEnd] - start));
    first = last + 1;
    while (first < ends.size() && isBlank(first)) ++first;
  }
  return rows;
}
