// The small icons, drawn for their size rather than shrunk from a show: at
// 16 to 32 pixels a show's picture is a blur, so these are one bold period
// of a wave in S1's yellow on a dark-blue ground.
#pragma once

#include "gfx/gfx.h"

constexpr int kLargestDrawnIcon = 32;   // pixels; larger icons are the show's picture

// The size x size icon, in colours of the layer's palette.  Resets the
// palette: the result is written before anything else is drawn.
gfx::Context* drawWaveIcon(int size);
