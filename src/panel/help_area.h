// The help area under the panel, on the screens that have one.
#pragma once

// Redraws the help area of screen modes 2 to 4 from the top line shown
// (nothing on the two small screens): from three wave-button rows below
// the panel's top to the bottom of the screen, as wide as the panel's
// button columns.
void drawHelpArea();
