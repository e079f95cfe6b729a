#pragma once
// The lines of a text one at a time, numbered from 1, without their "\n", and without the "\r"
// before it that files written on other systems carry. A last line without "\n" counts too.
#include <string_view>

class TextLines {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}

  // The next line, or false after the last one.
  bool next(std::string_view& line) {
    if (start_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', start_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(start_, end - start_);
    start_ = end + 1;
    ++number_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

  // The number of the line `next` gave last.
  int number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t start_ = 0;
  int number_ = 0;
};

// The text without the UTF-8 byte order mark that some editors and spreadsheets put first.
inline std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  return text;
}
