// The line shows and the acceleration-mode caption: what the physics draws.
#pragma once

#include "physics/physics.h"

// Shows 1-2: the visible systems' waves into the current context.
void drawLineShow();
// The acceleration-mode caption under the direction window, screen modes 3
// and 4 only.
void drawAccelModeCaption();
