// Other code points that stand for the same character shape.
#pragma once

#include <vector>

namespace fontgen {

// Code points a font may hold the character under instead, best first:
// for example U+25B6 (black right-pointing triangle) for U+25BA (black
// right-pointing pointer), which code page 437 fonts draw alike.
std::vector<char32_t> alternatesOf(char32_t codePoint);

}  // namespace fontgen
