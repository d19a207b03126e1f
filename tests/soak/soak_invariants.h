// What must hold after every pass of the main loop, whatever came in.
#pragma once

#include <string>

// The first broken invariant, named with its values; empty when all hold.
std::string checkInvariants();
