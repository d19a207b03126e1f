// fontgen OUT.cpp FONT8X16 FONT8X8 FONT5X8
//
// Writes OUT.cpp with the program's three code page 437 glyph sets, read
// from 8x16 and 8x8 console fonts (PSF) and a 5x8 X11 font (PCF, ISO10646-1
// encoded) set in 6x8 cells; files may be gzip-compressed.  Each argument
// may name several fonts of its size joined by ':', by preference: a
// character comes from the first that draws it.
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cell_layout.h"
#include "glyph_set.h"
#include "gz_file.h"
#include "pcf_font.h"
#include "psf_font.h"
#include "source_writer.h"

namespace fontgen {
namespace {

// The last piece is added even without a colon, so the result has at least one path and
// buildGlyphSet gets a non-empty `own`. "a:b" gives "a" and "b"; "a:" gives "a" and an empty path.
std::vector<std::string> splitPaths(const std::string& list) {
    std::vector<std::string> paths;
    size_t start = 0;
    for (size_t colon = list.find(':'); colon != std::string::npos; colon = list.find(':', start)) {
        paths.push_back(list.substr(start, colon - start));
        start = colon + 1;
    }
    paths.push_back(list.substr(start));
    return paths;
}

std::string sizeName(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

enum class FontFormat { psf, pcf };

BitmapFont loadFont(const std::string& path, int width, int height, FontFormat format) {
    try {
        const std::vector<uint8_t> file = readGzFile(path);
        // placeInCells builds its font at the requested size, so the check below matters for PSF
        // files, which bring their own size.
        BitmapFont font = format == FontFormat::psf ? parsePsf(file) : placeInCells(parsePcf(file), width, height);
        if (font.width() != width || font.height() != height)
            throw std::runtime_error("the font is " + sizeName(font.width(), font.height()) + ", not " +
                                     sizeName(width, height));
        return font;
    } catch (const std::runtime_error& error) {
        // The size mismatch thrown above passes through here too, so it also gains the path.
        throw std::runtime_error(path + ": " + error.what());
    }
}

std::vector<BitmapFont> loadFonts(const std::string& list, int width, int height, FontFormat format) {
    std::vector<BitmapFont> fonts;
    for (const std::string& path : splitPaths(list)) fonts.push_back(loadFont(path, width, height, format));
    return fonts;
}

// The pointers lead into the vectors passed in, which must outlive them and not grow meanwhile.
// List order, then order within a list, becomes the search order.
std::vector<const BitmapFont*> pointersTo(std::initializer_list<const std::vector<BitmapFont>*> lists) {
    std::vector<const BitmapFont*> pointers;
    for (const auto* list : lists)
        for (const BitmapFont& font : *list) pointers.push_back(&font);
    return pointers;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes what is still buffered, so the test after it also sees a late write error; a
    // failed open has left the stream in a failed state as well.
    out.close();
    if (!out) throw std::runtime_error(path + ": cannot write the file");
}

void generate(const std::string& outPath, const std::string& list8x16, const std::string& list8x8,
              const std::string& list5x8) {
    const auto fonts8x16 = loadFonts(list8x16, 8, 16, FontFormat::psf);
    const auto fonts8x8 = loadFonts(list8x8, 8, 8, FontFormat::psf);
    const auto fonts6x8 = loadFonts(list5x8, 6, 8, FontFormat::pcf);
    const auto all8x16 = pointersTo({&fonts8x16}), all8x8 = pointersTo({&fonts8x8});
    // The 6x8 set falls back on 8x8 fonts first, which need only narrowing, while 8x16 ones must
    // have rows merged too. The 6x8 fonts serve no other set, because fitGlyph refuses to widen a
    // glyph.
    const std::vector<NamedGlyphSet> sets = {
        {"8x16", 8, 16, buildGlyphSet("8x16", all8x16, all8x8, std::cerr)},
        {"8x8", 8, 8, buildGlyphSet("8x8", all8x8, all8x16, std::cerr)},
        {"6x8", 6, 8, buildGlyphSet("6x8", pointersTo({&fonts6x8}), pointersTo({&fonts8x8, &fonts8x16}), std::cerr)},
    };
    // Reached only once all three sets are built, so a bad font leaves an existing output file
    // untouched.
    writeFile(outPath, glyphSetSource(sets));
}

}  // namespace
}  // namespace fontgen

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: fontgen OUT.cpp FONT8X16[:...] FONT8X8[:...] FONT5X8[:...]\n";
        return 2;
    }
    try {
        // The handler takes any std::exception, so the std::logic_error of fitGlyph ends in exit
        // status 1 just as a bad font file does.
        fontgen::generate(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        std::cerr << "fontgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
