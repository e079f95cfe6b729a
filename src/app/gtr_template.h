#pragma once
// The chain template ./data/gtr.txt: 13 rows of 6 cells, each either unlabelled (0) or
// carrying a label numbered by the first appearance of its character.
#include <array>
#include <cstdint>

#include "sys/console.h"

struct GtrTemplate {
  std::array<std::array<std::int8_t, 6>, 13> cells{};
};

// Reads ./data/gtr.txt into `t`; 0 on success, -1 (t unchanged) when it cannot be read: not
// there, not a regular file, or larger than the text file limit.
int LoadGtrTemplate(GtrTemplate& t);

// The D key: loads the template afresh and prints it on `console`, 13 rows of numbers,
// after a line saying why when something is at the name but cannot be read.
void DumpGtrTemplate(Console& console);
