/*
 * Goes through bytes 1 to 255 of the code page, looks each one's character up in a list of fonts
 * and keeps the first glyph accepted. The search nests: fonts in order, then the code point and
 * its alternates within a font, then the code point's place in the glyph's own list. Lookups hand
 * back pointers into the fonts; fitGlyph makes the copy at the target size.
 */
#include "glyph_set.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "alternates.h"
#include "cp437.h"
#include "glyph_fit.h"

namespace fontgen {
namespace {

bool inCodePage(char32_t codePoint) { return gfx::unicodeToCp437(codePoint) > 0; }

// The glyph the font drew for the code point itself, not as a stand-in for it.
const Glyph* drawnAs(const BitmapFont& font, char32_t codePoint) {
    const FontGlyph* glyph = font.find(codePoint);
    if (glyph == nullptr) return nullptr;
    const auto listed = std::find(glyph->codePoints.begin(), glyph->codePoints.end(), codePoint);
    // Only entries before `listed` are tested, so a glyph's first code point is accepted, and
    // earlier ones outside the code page do not count against it.
    const bool standIn = std::any_of(glyph->codePoints.begin(), listed, inCodePage);
    return standIn ? nullptr : &glyph->rows;
}

// The font's glyph for the character under its own or an alternate code point.
const Glyph* findCharacter(const BitmapFont& font, char32_t codePoint) {
    if (const Glyph* glyph = drawnAs(font, codePoint)) return glyph;
    for (char32_t alternate : alternatesOf(codePoint))
        if (const Glyph* glyph = drawnAs(font, alternate)) return glyph;
    return nullptr;
}

// The first of the fonts to have the character, fitted to `target`'s cells.
std::optional<Glyph> findInFonts(const std::vector<const BitmapFont*>& fonts, char32_t codePoint,
                                 const BitmapFont& target) {
    // Font order outranks code point order: an alternate in the first font wins over the exact
    // code point in the second.
    for (const BitmapFont* font : fonts)
        if (const Glyph* glyph = findCharacter(*font, codePoint)) return fitGlyph(*glyph, *font, target);
    return std::nullopt;
}

std::string describe(int byte, char32_t codePoint) {
    char text[40];
    std::snprintf(text, sizeof text, "byte 0x%02X (U+%04X)", byte, static_cast<unsigned>(codePoint));
    return text;
}

}  // namespace

std::vector<Glyph> buildGlyphSet(const std::string& name, const std::vector<const BitmapFont*>& own,
                                 const std::vector<const BitmapFont*>& others, std::ostream& report) {
    // `own` must not be empty, as front() of an empty vector is undefined.
    const BitmapFont& target = *own.front();
    const std::optional<Glyph> question = findInFonts(own, U'?', target);
    if (!question) throw std::runtime_error("the " + name + " fonts have no '?'");
    std::vector<const BitmapFont*> sources = own;
    sources.insert(sources.end(), others.begin(), others.end());
    std::vector<Glyph> set(256, Glyph(target.height(), 0));
    // Byte 0 is skipped and keeps the blank rows the set was filled with.
    for (int byte = 1; byte < 256; ++byte) {
        const char32_t codePoint = gfx::cp437ToUnicode(static_cast<unsigned char>(byte));
        if (auto glyph = findInFonts(sources, codePoint, target)) {
            set[byte] = *glyph;
        } else {
            set[byte] = *question;
            report << "fontgen: " << name << ": no glyph for " << describe(byte, codePoint) << ", drawn as '?'\n";
        }
    }
    return set;
}

}  // namespace fontgen
