#include "sys/console_lines.h"

#include <algorithm>

#include "sys/printable_text.h"

namespace {
// Enough bytes for MaxCharacters characters of four bytes and one more, which makes the "…".
constexpr std::size_t OpenLimit = 4 * (ConsoleLines::MaxCharacters + 1);
}  // namespace

void ConsoleLines::append(std::string_view text) {
  ++version_;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    const std::size_t room = OpenLimit - open_.size();
    open_.append(text.substr(start, std::min(room, end - start)));
    if (end - start > room) openCut_ = true;
    if (newline == std::string_view::npos) break;
    endLine();
    start = newline + 1;
  }
}

std::string ConsoleLines::shown(bool cut) const {
  std::string line = cutPrintable(open_, MaxCharacters);
  if (cut && !line.ends_with("…")) line += "…";
  return line;
}

void ConsoleLines::endLine() {
  // A "\r\n" line end is a line end, not an escape to show.
  if (!openCut_ && open_.ends_with('\r')) open_.pop_back();
  if (capacity_ > 0) {
    if (ended_.size() == capacity_) ended_.pop_front();
    ended_.push_back(shown(openCut_));
  }
  open_.clear();
  openCut_ = false;
}

std::vector<std::string> ConsoleLines::lines() const {
  std::vector<std::string> all(ended_.begin(), ended_.end());
  if (!open_.empty()) all.push_back(shown(openCut_));
  return all;
}
