#pragma once
// Showing the canvas (the 640 x 480 picture and any strip below it) in a window of any size: the largest whole scale factor that
// fits (at least 1), centred, every picture pixel a square block, the rest of the window
// black. Whole factors and block copies keep the picture as sharp as it was drawn, and the
// same viewport maps the mouse back, so a click hits the pixel it is shown over.
#include <SDL.h>

#include "platform/kit.h"

namespace kit::detail {

// Copies `picture` into `window` at the viewport of the window's size. With the window at
// the picture's size this is the plain copy the unscaled window always made.
void showScaled(SDL_Surface* picture, SDL_Surface* window);

// The picture pixel under window pixel (x, y); outside the picture the result lies outside
// 0..639 x 0..479 too, so nothing on the screen is hit from the black border.
void windowToPicture(const Viewport& view, int& x, int& y);

}  // namespace kit::detail
