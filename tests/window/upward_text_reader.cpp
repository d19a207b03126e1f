// Reads the texts of digits drawn upward in the 8 x 8 font, as the line
// shows draw their clocks' times, out of a screenshot: every run of cells
// that match a glyph, read from the bottom up, printed one a line.  A wave
// drawn across a text may hide a few of a glyph's pixels but adds none of
// the text's colour.
//   upward_text_reader IMAGE.ppm R,G,B
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/gfx.h"

namespace {

constexpr int kCell = 8;   // pixels of a cell of the 8 x 8 font, each way
const char kCharacters[] = "0123456789.-";

struct Image {
    int width = 0, height = 0;
    std::vector<bool> text;   // the pixels of the text's colour
};

bool readPpm(const char* path, int r, int g, int b, Image& image) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    int maxValue = 0;
    const bool header = std::fscanf(file, "P6 %d %d %d", &image.width, &image.height, &maxValue) == 3 && maxValue == 255;
    std::fgetc(file);   // the one blank after the header
    std::vector<unsigned char> rgb(static_cast<size_t>(image.width) * image.height * 3);
    const bool ok = header && std::fread(rgb.data(), 1, rgb.size(), file) == rgb.size();
    std::fclose(file);
    image.text.resize(rgb.size() / 3);
    for (size_t i = 0; i < image.text.size(); ++i) image.text[i] = rgb[3 * i] == r && rgb[3 * i + 1] == g && rgb[3 * i + 2] == b;
    return ok;
}

// Each character's cell as the layer draws it upward: true where the glyph is.
std::vector<std::vector<bool>> upwardGlyphs() {
    gfx::setMode(kCell, kCell);
    const gfx::Colour ink = gfx::allocColour(255, 255, 255);
    const gfx::TextStyle style{gfx::font8x8(), ink, gfx::black(), gfx::Direction::Up, gfx::HAlign::Left, gfx::VAlign::Top};
    std::vector<std::vector<bool>> glyphs;
    for (const char* c = kCharacters; *c != '\0'; ++c) {
        gfx::clearScreen(gfx::black());
        gfx::drawString(c, 1, 0, 0, style);
        std::vector<bool> cell(kCell * kCell);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) cell[y * kCell + x] = gfx::pixel(x, y) == ink;
        glyphs.push_back(cell);
    }
    return glyphs;
}

// The character whose glyph holds every text pixel of the cell at (x, y)
// and lacks at most a quarter of its own; 0 when none does.
char characterAt(const Image& image, const std::vector<std::vector<bool>>& glyphs, int x, int y) {
    if (x < 0 || y < 0 || x + kCell > image.width || y + kCell > image.height) return 0;
    char best = 0;
    int bestMissing = kCell * kCell;
    for (size_t g = 0; g < glyphs.size(); ++g) {
        int missing = 0, size = 0;
        bool foreign = false;
        for (int i = 0; i < kCell * kCell && !foreign; ++i) {
            const bool text = image.text[static_cast<size_t>(y + i / kCell) * image.width + x + i % kCell];
            size += glyphs[g][i];
            if (text && !glyphs[g][i]) foreign = true;
            if (!text && glyphs[g][i]) ++missing;
        }
        if (!foreign && missing * 4 <= size && missing < bestMissing) {
            best = kCharacters[g];
            bestMissing = missing;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("GRX20DRV", "memory", 1);
    int r = 0, g = 0, b = 0;
    Image image;
    if (argc != 3 || std::sscanf(argv[2], "%d,%d,%d", &r, &g, &b) != 3 || !readPpm(argv[1], r, g, b, image)) return 2;
    const std::vector<std::vector<bool>> glyphs = upwardGlyphs();
    for (int x = 0; x + kCell <= image.width; ++x)
        for (int y = image.height - kCell; y >= 0; --y) {
            // A text starts at a cell with a character and none below it.
            if (characterAt(image, glyphs, x, y) == 0 || characterAt(image, glyphs, x, y + kCell) != 0) continue;
            std::string text;
            for (int cy = y; characterAt(image, glyphs, x, cy) != 0; cy -= kCell) text += characterAt(image, glyphs, x, cy);
            if (text.size() >= 3) std::printf("%s\n", text.c_str());
        }
    return 0;
}
