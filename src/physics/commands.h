// The commands of the systems: velocity and acceleration, selection and
// placement.
#pragma once

#include "physics/physics.h"

// ---- velocity and acceleration ---------------------------------------------

// G: switches between the two kinds of acceleration, and its caption.
void toggleAccelMode();
// The key commands: Up and Down step S0 when it alone is selected, else
// S1; V and v step S2.  Line steps in shows 1-2, plane steps in shows 3-7.
void accelerateSelected();   // Up
void decelerateSelected();   // Down
void accelerateThird();      // V
void decelerateThird();      // v

// ---- selection and placement commands --------------------------------------

void updateSelection();          // selectedSystem, buttonCombo, crossReadoutMode from the buttons
void toggleSystemButton(int i);  // E, q, Q
void toggleThirdSystem();        // T
void toggleThirdVisible();       // H
void copyS1ToS2();               // =
void resetTimeAndAlign();        // o
void reinitialise();             // i
void toggleFollow();             // g
void moveHorizontal(int d);      // r (-2), R (+2)
void moveVertical(bool apart);   // m (true), M (false)
void moveMark(int s);            // Right (+1), Left (-1)
