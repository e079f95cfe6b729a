#pragma once
#include <cstdint>

#include "app/app.h"
#include "board/board.h"

// Paints the whole screen from the window's state: the game, the settings, the hover fields,
// the controls and the study aids. The overlay and the strip keep what they worked out.
void drawFrame(App& app);

// Fill colour of a blob of the given code (0x000000 for codes without a colour).
std::uint32_t blobColor(CellCode code);
