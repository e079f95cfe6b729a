#pragma once
// Everything the mouse does on the game screen: the hover fields, editing the well and the
// pair colours, the two NEXT-count buttons and the AI selector.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/window_settings.h"
#include "board/board.h"
#include "game/game_state.h"

struct HoverFields {
  int hoverColumn = 0;
  int hoverRow = 0;
  int hoverNextPair = -1;
  int hoverNextBlob = -1;
  int hoverPaletteSlot = -1;
};
HoverFields& theHover();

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
Button& nextMinusButton();
Button& nextPlusButton();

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
};
AiSelector& theAiSelector();

// The open list stands in columns of as many items as fit between listTop and the bottom of
// the window, side by side to the right as far as the window reaches; with more items than
// that, the mouse wheel turns the list by a column. The top-left corner of item i, or false
// when it is turned out of view.
bool selectorItemCorner(const AiSelector& s, int i, int& left, int& top);

// Recomputes the hover fields from the mouse position.
void updateHover();
void updateAiSelector();
void updateButton(Button& b);
void drawButton(const Button& b);
void drawAiSelector();

// The left-button edit in Control: a well cell, a colour of the current or a NEXT pair in
// the edit colour, or a palette pick of the edit colour, from the hover fields.
void editAtMouse(GameState& g, WindowSettings& settings);
