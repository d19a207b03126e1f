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

// ---- the S0, S1, S2 buttons (system_button_commands.cpp) -------------------

void updateSelection();          // selectedSystem, buttonCombo, crossReadoutMode from the buttons
void toggleSystemButton(int i);  // E, q, Q
void drawVelocityLines();        // the velocity and speed readouts, on the screens that have them

// ---- the third system (third_system_commands.cpp) --------------------------

void toggleThirdSystem();        // T
void toggleThirdVisible();       // H
void copyS1ToS2();               // =

// ---- following (follow_commands.cpp) ---------------------------------------

void toggleFollow();             // g
void stopFollowing();            // the observer stays where it is; by T off and i

// ---- time and reset (reset_commands.cpp) -----------------------------------

void resetTimeAndAlign();        // o
void reinitialise();             // i

// ---- moving the pictures (placement_commands.cpp) --------------------------

void moveHorizontal(int d);      // r (-2), R (+2)
void moveVertical(bool apart);   // m (true), M (false)

// ---- the red unit or cross (red_mark_commands.cpp) -------------------------

void moveMark(int s);            // Right (+1), Left (-1)
