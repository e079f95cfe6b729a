// Every key the table binds is documented in the README's key table.
#include "app/key_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Words = std::set<std::string>;

Words wordsOf(const std::string& text) {
  std::string spaced = text;
  for (char& c : spaced) {
    if (c == '/' || c == ',' || c == '(' || c == ')') c = ' ';
  }
  std::istringstream in(spaced);
  Words words;
  for (std::string word; in >> word;) words.insert(word);
  return words;
}

// The words of a README key cell, with a digit range "a … b" spelt out.
Words keyCellWords(const std::string& cell) {
  Words words = wordsOf(cell);
  const std::size_t ellipsis = cell.find("…");
  if (ellipsis != std::string::npos && ellipsis >= 2) {
    const char from = cell[ellipsis - 2];
    const char to = cell[ellipsis + std::string("…").size() + 1];
    for (char digit = from; digit <= to; ++digit) words.insert(std::string(1, digit));
  }
  return words;
}

// The key cells of the README table headed "| key | action |", but for the keys it marks as
// not bound.
std::vector<Words> readmeKeyCells(const fs::path& readme) {
  std::ifstream in(readme);
  std::vector<Words> cells;
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "| key | action |") {
      inTable = true;
    } else if (inTable && !line.starts_with("|")) {
      break;
    } else if (inTable && !line.starts_with("|---")) {
      const std::size_t keyEnd = line.find(" | ");
      if (line.compare(keyEnd + 3, 9, "not bound") == 0) continue;
      cells.push_back(keyCellWords(line.substr(2, keyEnd - 2)));
    }
  }
  return cells;
}

// Whether every word of the key's name stands in one key cell.
bool documented(const std::string& name, const std::vector<Words>& cells) {
  const Words wanted = wordsOf(name);
  for (const Words& cell : cells) {
    if (std::includes(cell.begin(), cell.end(), wanted.begin(), wanted.end())) return true;
  }
  return false;
}

}  // namespace

TEST(KeyTable, EveryBoundKeyIsInTheReadmeKeyTable) {
  const char* source = std::getenv("TOKOKUPURO_SOURCE_DIR");
  const std::vector<Words> cells = readmeKeyCells(fs::path(source ? source : ".") / "README.md");
  ASSERT_FALSE(cells.empty()) << "no key table in the README";

  for (const KeyBinding& k : KeyTable) {
    EXPECT_TRUE(documented(k.name, cells)) << k.name;
    if (k.keypadKey != NoKey) {
      EXPECT_TRUE(documented(k.keypadName, cells)) << k.keypadName;
    }
  }
}

TEST(KeyTable, TheCheckRejectsKeysTheReadmeDoesNotList) {
  const std::vector<Words> cells = {keyCellWords("0 … 5, main row or keypad"), keyCellWords("← / →"),
                                    keyCellWords("keypad +")};
  EXPECT_TRUE(documented("keypad 3", cells));
  EXPECT_TRUE(documented("→", cells));
  EXPECT_FALSE(documented("6", cells));
  EXPECT_FALSE(documented("keypad ←", cells));
  EXPECT_FALSE(documented("F5", cells));
}
