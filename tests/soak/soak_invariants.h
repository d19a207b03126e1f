// What must hold after every pass of the main loop, whatever came in.
#pragma once

#include <string>

constexpr int kEscButton = 46;   // the panel's Esc: raises the exit prompt on release

// The first broken invariant, named with its values; empty when all hold.
std::string checkInvariants();
