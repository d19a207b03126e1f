#include "alternates.h"

namespace fontgen {
namespace {

struct Alternate {
    char32_t codePoint;
    char32_t sameShape;
};

// Only pairs drawn identically in code page 437 fonts, never look-alikes.
constexpr Alternate kAlternates[] = {
    {0x25BA, 0x25B6},  // ► black right-pointing pointer: ▶ black right-pointing triangle
    {0x25C4, 0x25C0},  // ◄ black left-pointing pointer: ◀ black left-pointing triangle
    {0x00A0, 0x0020},  // no-break space: space
    {0x00B5, 0x03BC},  // µ micro sign: μ Greek small letter mu
    {0x03A9, 0x2126},  // Ω Greek capital letter omega: Ω ohm sign
};

}  // namespace

std::vector<char32_t> alternatesOf(char32_t codePoint) {
    std::vector<char32_t> found;
    for (const Alternate& alternate : kAlternates)
        if (alternate.codePoint == codePoint) found.push_back(alternate.sameShape);
    return found;
}

}  // namespace fontgen
