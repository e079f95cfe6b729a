#pragma once
#include <cstdint>

#include "board/board.h"

// Paints the whole screen from the game state, the window settings, the hover fields and the
// controls.
void drawFrame();

// Fill colour of a blob of the given code (0x000000 for codes without a colour).
std::uint32_t blobColor(CellCode code);
