// The views of the space shows and the direction window.
#pragma once

#include "space/space.h"

// Shows 3 and 4: the dotted grid displaced by the visible systems' waves,
// into the current context.
void drawGridView();
// Shows 5-7: the plane as a height field, the sum of each dot's horizontal
// and upward pixel offsets: the oblique view lifted by it, the top view
// lifted by it, the grey image in its grey level; into the current context.
void drawPlaneView();
// The grey level of height z in the grey image: 128 for the flat plane,
// one level a pixel, 0 and 255 beyond the ramp.
int greyLevel(double z);

// ---- the direction window (screen modes 3 and 4)

// Redraws the direction window and its readouts (screen modes 3 and 4).
void drawDirectionWindow(int mode);

// ---- the medium's texts

// Under the animation, while the medium is dispersive, three yellow lines
// over the help area: D, the rest frequency and the phase speed; leaving
// the medium gives the help area back once (while mediumTextShown says the
// lines are still there; refreshMediumText keeps it).  On the 1024 x 768
// screen the non-dispersive medium shows two lines under the direction
// window.
void drawMediumText();

