/*
 * Exercises shifting and turning a falling pair against walls and filled columns, including the
 * sideways push that a blocked turn gives. Each table row supplies a board, a start and a command;
 * run() turns the command into a game call, and the verdict, end position and preview are compared
 * with the row. A second test sends the same moves as key presses through whole frames.
 */
#include "game/pair_moves.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "support/quiet_console.h"

namespace {

enum class Command { Right, Left, TurnLeft, TurnRight };

bool run(Command c, GameState& g) {
  switch (c) {
    case Command::Right: return movePairRight(g);
    case Command::Left: return movePairLeft(g);
    case Command::TurnLeft: return rotatePairLeft(g);
    case Command::TurnRight: return rotatePairRight(g);
  }
  return false;
}

// Columns listed are filled from row 1 up to row `top` with non-matching blobs.
Board columnsFilledTo(std::initializer_list<int> columns, int top) {
  // An empty list leaves the board bare. Colours alternate both up and across, so no two
  // neighbours match: (4,1) is Yellow, (4,2) and (5,1) are Green.
  Board b;
  initBoard(b);
  for (int x : columns)
    for (int y = 1; y <= top; ++y) b.at(x, y) = (y + x) % 2 ? Yellow : Green;
  return b;
}

}  // namespace

TEST(PairMoves, MovesAndTurnsWithPushOff) {
  struct Case {
    const char* name;
    Board board;
    int x;
    Rotation r;
    Command command;
    bool accepted;
    int endX;
    Rotation endR;
  };
  const Board open = columnsFilledTo({}, 0);
  // A sideways turn at column 6 would put the child in column 7, so the axis moves to 5. Turning
  // Down needs row 12 free below the axis, hence the pair of rows filled to 12 and 11.
  const Case cases[] = {
      {"right at the right wall", open, 6, Up, Command::Right, false, 6, Up},
      {"left at the left wall", open, 1, Up, Command::Left, false, 1, Up},
      {"right with the child against the wall", open, 5, Right, Command::Right, false, 5, Right},
      {"left with the child against the wall", open, 2, Left, Command::Left, false, 2, Left},
      {"right into an open column", open, 3, Down, Command::Right, true, 4, Down},
      {"turn right at the right wall pushes left", open, 6, Up, Command::TurnRight, true, 5, Right},
      {"turn left at the left wall pushes right", open, 1, Up, Command::TurnLeft, true, 2, Left},
      {"turn right from down at the left wall pushes right", open, 1, Down, Command::TurnRight, true, 2,
       Left},
      {"turn left at the right wall needs no push", open, 6, Up, Command::TurnLeft, true, 6, Left},
      {"right beside a column full to row 13", columnsFilledTo({4}, 13), 3, Up, Command::Right, false, 3, Up},
      {"turn right beside a full column pushes left", columnsFilledTo({4}, 13), 3, Up, Command::TurnRight,
       true, 2, Right},
      {"turn left beside a full column pushes right", columnsFilledTo({2}, 13), 3, Up, Command::TurnLeft,
       true, 4, Left},
      {"no sideways turn between two full columns", columnsFilledTo({2, 4}, 13), 3, Up, Command::TurnRight,
       false, 3, Up},
      {"child blocked by a full column", columnsFilledTo({5}, 13), 3, Right, Command::Right, false, 3, Right},
      {"down refused over a column full to row 12", columnsFilledTo({3}, 12), 3, Right, Command::TurnRight,
       false, 3, Right},
      {"down allowed over a column full to row 11", columnsFilledTo({3}, 11), 3, Right, Command::TurnRight,
       true, 3, Down},
  };
  for (const Case& c : cases) {
    GameState g;
    newGame(g);
    setBoard(g, c.board);
    g.pairX = c.x;
    g.pairRotation = c.r;
    // Set after the preparing calls, so only the command can replace it.
    g.previewScore = -1;  // marks whether the preview was recomputed

    EXPECT_EQ(run(c.command, g), c.accepted) << c.name;
    EXPECT_EQ(g.pairX, c.endX) << c.name;
    EXPECT_EQ(g.pairRotation, c.endR) << c.name;
    EXPECT_EQ(g.previewScore != -1, c.accepted) << c.name;
  }
}

TEST(PairMoves, RightThreeTimesReachesTheWall) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  // From column 3 the first three presses reach 4, 5 and 6; the fourth must be refused.
  for (int press = 0; press < 4; ++press) playFrame(app, pressing({Key::RightArrow}));
  EXPECT_EQ(g.pairX, 6);
  playFrame(app, pressing({Key::X}));
  EXPECT_EQ(g.pairX, 5);
  EXPECT_EQ(childX(g), 6);
}
