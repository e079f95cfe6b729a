#pragma once
// Positions for comparing the AIs with their references and for timing them: boards from
// games played by simple policies on fixed-seed sequences, and odd boards the game can also
// hold (garbage, floating blobs, blobs in rows 13 and 14, near-full wells, groups that
// already fire, pairs of equal colours).
#include <random>
#include <string>
#include <vector>

#include "board/board.h"
#include "game/sequence.h"

namespace reference {
struct Position {
  std::string kind;
  Board board;
  NextSequence next;  // pair 0 is the pair to place
};

// Every `stride`-th position of `games` games of up to `moves` moves each, the games cycling
// through three policies: a builder that joins colours, a random player and a greedy firer.
std::vector<Position> gamePositions(unsigned seed, int games, int moves, int stride);

// `count` positions cycling through the odd kinds, built on top of game positions.
std::vector<Position> oddPositions(unsigned seed, int count);

// Boards that make the searches work hardest, `perKind` of each kind: tall stacks in every
// column, many groups of three of every colour, garbage above waiting chains, wells one pair
// from full, pairs of equal colours, long chains waiting for one blob. Built from the raw
// output of a fixed-seed engine alone, so the set is the same with any standard library;
// kinds are only ever added at the end, so that figures stay comparable between versions.
std::vector<Position> stressPositions(int perKind);
}  // namespace reference
