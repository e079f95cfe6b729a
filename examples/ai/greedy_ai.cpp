// An external AI for the simulator in one C++ file, with nothing but the standard library.
//
// It speaks protocol 2 on standard input and output (see readme.txt): for every position it
// tries the 22 placements of the current pair, plays out what each would set off, and picks
// the longest chain; ties go to the placement that touches most blobs of its own colours,
// then to the lower stack, then to the first in the usual order.
//
// Its one option, stack_penalty (a number 0..10, 0 by default), weighs the tallest column
// against the blobs touched in that tie-break: each row of the tallest column costs as much
// as stack_penalty blobs touched, so that a higher value keeps the well lower.
//
// The normal build makes it as build/default/examples/ai/greedy_ai. Alone:
//   c++ -std=c++20 -O2 -o greedy_ai examples/ai/greedy_ai.cpp
// In the simulator, add this line to data/ais.txt (the second at another setting):
//   C++ greedy | build/default/examples/ai/greedy_ai
//   C++ low | build/default/examples/ai/greedy_ai | stack_penalty=1.5
#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int Width = 6;
constexpr int Height = 14;   // rows 1..14: 13 is hidden, 14 above it
constexpr int Visible = 12;  // only rows 1..12 take part in vanishing

// The option, as "set stack_penalty VALUE" last gave it.
double stackPenalty = 0;

// cells[x][y] with x 1..6 and y 1..14 holding position-file letters; the border stays '.'.
using Board = std::array<std::array<char, Height + 2>, Width + 2>;

struct Placement {
  int x, r;
};

int childColumnOffset(int r) { return r == 1 ? 1 : r == 3 ? -1 : 0; }

std::vector<Placement> placements() {
  std::vector<Placement> all;
  for (int r = 0; r < 4; ++r)
    for (int x = 1; x <= Width; ++x)
      if (x + childColumnOffset(r) >= 1 && x + childColumnOffset(r) <= Width) all.push_back({x, r});
  return all;
}

int height(const Board& b, int x) {
  int y = 0;
  while (y < Height && b[x][y + 1] != '.') ++y;
  return y;
}

// Puts the pair down; false when a column has no room. `landed` gets the two cells.
bool drop(Board& b, Placement p, char axis, char child, std::vector<std::pair<int, int>>& landed) {
  const int cx = p.x + childColumnOffset(p.r);
  // Rotation down: the child lands first, under the axis.
  const std::pair<int, char> order[2] = {p.r == 2 ? std::pair{p.x, child} : std::pair{p.x, axis},
                                         p.r == 2 ? std::pair{cx, axis} : std::pair{cx, child}};
  landed.clear();
  for (const auto& [x, colour] : order) {
    const int y = height(b, x) + 1;
    if (y > Height) return false;
    b[x][y] = colour;
    landed.emplace_back(x, y);
  }
  return true;
}

bool inWell(int x, int y, int top) { return x >= 1 && x <= Width && y >= 1 && y <= top; }

int touching(const Board& b, const std::vector<std::pair<int, int>>& landed) {
  int count = 0;
  for (const auto& [x, y] : landed) {
    const int around[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
    for (const auto& [nx, ny] : around) {
      const bool partner = std::find(landed.begin(), landed.end(), std::pair{nx, ny}) != landed.end();
      if (!partner && inWell(nx, ny, Height) && b[nx][ny] == b[x][y]) ++count;
    }
  }
  return count;
}

// Removes every group of four or more and the garbage next to it; the number of blobs erased.
int vanish(Board& b) {
  std::array<std::array<bool, Height + 2>, Width + 2> seen{}, erased{};
  for (int x = 1; x <= Width; ++x) {
    for (int y = 1; y <= Visible; ++y) {
      const char colour = b[x][y];
      if (colour == '.' || colour == '*' || seen[x][y]) continue;
      std::vector<std::pair<int, int>> group, stack{{x, y}};
      seen[x][y] = true;
      while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        group.emplace_back(cx, cy);
        const int around[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
        for (const auto& [nx, ny] : around) {
          if (inWell(nx, ny, Visible) && !seen[nx][ny] && b[nx][ny] == colour) {
            seen[nx][ny] = true;
            stack.emplace_back(nx, ny);
          }
        }
      }
      if (group.size() >= 4)
        for (const auto& [gx, gy] : group) erased[gx][gy] = true;
    }
  }
  auto garbage = erased;
  for (int x = 1; x <= Width; ++x)
    for (int y = 1; y <= Visible; ++y) {
      if (!erased[x][y]) continue;
      const int around[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& [nx, ny] : around)
        if (inWell(nx, ny, Visible) && b[nx][ny] == '*') garbage[nx][ny] = true;
    }
  int count = 0;
  for (int x = 1; x <= Width; ++x)
    for (int y = 1; y <= Visible; ++y)
      if (garbage[x][y]) {
        b[x][y] = '.';
        ++count;
      }
  return count;
}

void fall(Board& b) {
  for (int x = 1; x <= Width; ++x) {
    int to = 1;
    for (int y = 1; y <= Height; ++y)
      if (b[x][y] != '.') std::swap(b[x][to++], b[x][y]);
  }
}

struct Choice {
  bool found = false;
  Placement move{};
  int chain = 0, erased = 0;
};

Choice decide(const Board& board, char axis, char child) {
  Choice best;
  std::tuple<int, int, double, int> bestKey;
  for (const Placement p : placements()) {
    Board trial = board;
    std::vector<std::pair<int, int>> landed;
    if (!drop(trial, p, axis, child, landed)) continue;
    const int touch = touching(trial, landed);
    int chain = 0, erased = 0;
    while (const int n = vanish(trial)) {
      ++chain;
      erased += n;
      fall(trial);
    }
    if (height(trial, 3) >= Visible) continue;  // never fill the spawn column
    int tallest = 0;
    for (int x = 1; x <= Width; ++x) tallest = std::max(tallest, height(trial, x));
    const auto key = std::tuple{chain, erased, touch - stackPenalty * tallest, -tallest};
    if (!best.found || key > bestKey) {
      best = {true, p, chain, erased};
      bestKey = key;
    }
  }
  return best;
}

// Lines go out together: the answer's lines are flushed once, when the answer is complete, so
// that the simulator is woken once per answer, not once per line.
void say(const std::string& line) { std::cout << line << '\n'; }
void sendAnswer() { std::cout.flush(); }

// Reads one request up to "# go", and the options set before it; false at "quit" or the end
// of input.
bool readPosition(Board& board, std::string& pairs) {
  std::vector<std::string> rows;
  bool inNext = false;
  pairs.clear();
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "quit") return false;
    if (line.rfind("set stack_penalty ", 0) == 0) {
      stackPenalty = std::stod(line.substr(18));
      continue;
    }
    if (line == "# go") {
      for (auto& column : board) column.fill('.');
      for (std::size_t i = 0; i < rows.size(); ++i)
        for (int x = 1; x <= Width; ++x) board[x][rows.size() - i] = rows[i][x - 1];
      return true;
    }
    if (line.empty() || line[0] == '#') continue;
    if (line == "next:")
      inNext = true;
    else if (inNext)
      pairs += line + ' ';
    else
      rows.push_back(line);
  }
  return false;
}

}  // namespace

int main() {
  // The request is read through C++ streams alone, not in step with C's stdio character by
  // character.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  std::string hello;
  std::getline(std::cin, hello);
  if (hello.rfind("hello 1", 0) != 0) {
    std::cerr << "this program speaks protocol 1 only\n";
    return 1;
  }
  say("hello 2 greedy_ai (C++)");
  say("option stack_penalty float 0 0 10");
  say("ready");
  sendAnswer();
  Board board{};
  std::string pairs;
  for (int decisions = 1; readPosition(board, pairs); ++decisions) {
    const Choice c = decide(board, pairs[0], pairs[1]);
    std::ostringstream log;
    log << "log greedy_ai: decision " << decisions;
    if (!c.found) {
      say(log.str() + ", no room anywhere");
      say("move none");
      sendAnswer();
      continue;
    }
    log << ", chain " << c.chain << " erasing " << c.erased;
    say(log.str());
    say("move " + std::to_string(c.move.x) + " " + std::to_string(c.move.r));
    sendAnswer();
  }
  return 0;
}
