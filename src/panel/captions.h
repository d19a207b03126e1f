// The caption block of the two wide screens: five lines right of the
// panel naming the show, subshow and medium and how to use them; in the
// 1024 x 768 screen also a block of key hints below it.
#pragma once

#include "state/shows.h"

constexpr int kCaptionLines = 5;

// The long wording is the 1024 x 768 screen's, the short one fits the
// 800 x 600 screen.
enum class CaptionWording { Long, Short };

// The five lines (UTF-8, drawn in order) that name show `show`: its
// only row in shows 1-2, else subshow .0-.3 or .4 for the plane wave.
const char* const* captionLines(Show show, int subshow, int planeWaveOn, int dispersiveOn, CaptionWording wording);

// Draws the caption block of the current show, subshow, plane wave and
// medium for screen mode `mode`, with the key hints in mode 3; nothing in
// modes 0-2.  Call after each change of one of them and at screen set-up.
void drawCaption(int mode);
