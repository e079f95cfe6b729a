#pragma once
// Everything the mouse does on the game screen: the hover fields, editing the well and the
// pair colours, the two NEXT-count buttons and the AI selector.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"
#include "game/input_state.h"

struct HoverFields {
  int hoverColumn = 0;
  int hoverRow = 0;
  int hoverNextPair = -1;
  int hoverNextBlob = -1;
  int hoverPaletteSlot = -1;
};

// The six codes a user can pick, in slot order: eraser, four colours, garbage.
inline constexpr std::array<CellCode, 6> Palette{Empty, Red, Blue, Yellow, Green, Garbage};

enum ButtonIcon : int { Minus = 1, Plus = 2 };

struct Button {
  int x = 0;
  int y = 0;
  bool hovered = false;
  bool held = false;
  bool clicked = false;
  int icon = Minus;
};

class AiRegistry;

struct AiSelector {
  // The window's AIs, which main hands over; the C key asks the selected one.
  AiRegistry* ais = nullptr;
  int x = 280;
  int y = 250;
  int listTop = 271;
  std::vector<std::string> names;  // the AIs' names, which main copies in once
  int itemCount = 0;
  int selectedAi = 0;
  bool headHovered = false;
  bool open = false;
  int hoveredItem = -1;
  int firstItem = 0;  // the first item shown when there are more than fit; see selectorItemCorner
  // This frame's click picked an item. A long list reaches down over the palette, and the
  // click that picks an item must not also pick the colour beneath it.
  bool itemPicked = false;
  // The left button was already down on the previous frame (the selector's own edge test).
  bool pressLatch = false;
};

// The open list stands in columns of as many items as fit between listTop and the bottom of
// the window, side by side to the right as far as the window reaches; with more items than
// that, the mouse wheel turns the list by a column. The top-left corner of item i, or false
// when it is turned out of view.
bool selectorItemCorner(const AiSelector& s, int i, int& left, int& top);

// Recomputes the hover fields from the mouse position; the NEXT pairs reach as far as
// `nextCount` of them.
void updateHover(HoverFields& hover, int nextCount);
// The selector and the buttons react to the left button as this frame's input counts it.
void updateAiSelector(AiSelector& s, const InputState& input);
void updateButton(Button& b, const InputState& input);
void drawButton(const Button& b);
void drawAiSelector(const AiSelector& s);

struct App;

// The left-button edit in Control: a well cell, a colour of the current or a NEXT pair in
// the edit colour, or a palette pick of the edit colour, from the hover fields; nothing when
// this frame's click picked an item of the selector.
void editAtMouse(App& app);
