// A square picture made smaller by averaging: each pixel of the result is
// the mean colour of the source pixels it covers, so thin lines fade rather
// than vanish.
#pragma once

#include <vector>

#include "gfx/gfx.h"

struct RgbPicture {
    int width = 0, height = 0;
    std::vector<gfx::Rgb> pixels;   // row by row
};

// The width x height rectangle at (x, y) of the screen, as colours.
RgbPicture readScreen(int x, int y, int width, int height);

// src scaled to size x size by averaging, in colours of the layer's palette.
// Resets the palette: the result is written before anything else is drawn.
gfx::Context* shrinkToContext(const RgbPicture& src, int size);
