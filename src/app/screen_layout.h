#pragma once
// Where the well, the NEXT pairs, the palette and the preview stand on the game screen, in
// pixels: the drawing and the mouse read the same numbers, so that a cell is hit where it is
// drawn.

namespace layout {

// Six columns of fourteen square cells, row 14 at the top.
struct CellGrid {
  int left;  // the left edge of column 1
  int top;   // the top edge of row 14
  int cellSize;

  constexpr int cellLeft(int x) const { return left + cellSize * (x - 1); }
  constexpr int cellTop(int y) const { return top + cellSize * (14 - y); }
};

inline constexpr CellGrid Well{50, 18, 32};
// The well after the current pair's drop, in smaller cells.
inline constexpr CellGrid Preview{500, 180, 21};

// The NEXT pairs, one column of two well-sized slots per pair, and the palette, one row of
// well-sized slots.
inline constexpr int NextLeft = 280;
inline constexpr int NextTop = 50;
inline constexpr int PaletteLeft = 280;
inline constexpr int PaletteTop = 435;

}  // namespace layout
