// A fingerprint of what the window shows: the screen's pixels and the
// palette they are seen through.
#pragma once

#include <cstdint>

uint64_t frameHash();
