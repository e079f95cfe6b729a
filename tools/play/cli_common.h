#pragma once
// Helpers shared by the subcommands of tokokupuro-cli.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/groups.h"
#include "position/position_file.h"
#include "sys/console.h"

namespace cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;  // a bad replay, a file that cannot be written
inline constexpr int ExitUsage = 2;    // bad arguments or a bad position file
inline constexpr int ExitNoPlacement = 3;  // ai: the AI faulted or answered no placement

using Args = std::vector<std::string_view>;

// Reads and parses a position file; on failure prints "PATH: line N: ..." on standard error.
bool loadPositionFile(const std::string& path, Position& out);

// Prints the board on `console` as 14 lines of position-file letters, row 14 first.
void printBoard(const Board& board, Console& console);

// One chain step as `chain` and `analyse` print it, without a line break:
// "step N: erased E, colours C, groups G G, score S" (N from 1).
std::string chainStepLine(int number, const ChainStep& step, int score);

// A whole decimal integer in [min, max], or nothing.
std::optional<long long> parseInteger(std::string_view text, long long min, long long max);

// The runner's end line with its millisecond figure taken out, so that two runs of the same
// AI on the same input print identical lines.
std::string withoutMilliseconds(std::string_view line);

// Splits captured console text into lines (without their '\n').
std::vector<std::string> splitLines(std::string_view text);

}  // namespace cli
