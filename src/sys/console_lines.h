#pragma once
// The last lines written to the console, for the window's log strip: at most `capacity` lines,
// newest last, each made printable (printableText) and cut to MaxCharacters characters. It is
// fed the console's writes as they come; a line ends at its "\n", and the part after the last
// "\n" is kept as the newest line until it ends. Memory stays bounded whatever is written.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class ConsoleLines {
 public:
  static constexpr std::size_t MaxCharacters = 300;

  explicit ConsoleLines(std::size_t capacity) : capacity_(capacity) {}

  void append(std::string_view text);

  // The kept lines, oldest first, the unfinished one (if any) last.
  std::vector<std::string> lines() const;

  // Changes with every append: a reader keeps what it worked out from the lines until then.
  std::uint64_t version() const { return version_; }

 private:
  void endLine();
  std::string shown(bool cut) const;

  std::size_t capacity_;
  std::deque<std::string> ended_;
  std::string open_;  // the raw bytes of the unfinished line, at most OpenLimit of them
  bool openCut_ = false;
  std::uint64_t version_ = 0;
};
