/*
 * Converts between Unicode and code page 437 through one 256-entry table, filled during static
 * initialization by running decodeUtf8 over the literal. Byte to character is an index; the
 * reverse is a linear search of the same table.
 */
#include "cp437.h"

#include "gfx.h"

namespace gfx {
namespace {

// The 256 characters of the code page, sixteen to a line, as UTF-8.  The
// first entry stands for the NUL byte; the last is the no-break space.
const char* const kCodePage =
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
    "►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?"
    "@ABCDEFGHIJKLMNO"
    "PQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmno"
    "pqrstuvwxyz{|}~⌂"
    "ÇüéâäàåçêëèïîìÄÅ"
    "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    "áíóúñÑªº¿⌐¬½¼¡«»"
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "αßΓπΣσµτΦΘΩδ∞φε∩"
    "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";

struct CodeTable {
    char32_t unicode[256];
    CodeTable() {
        const char* p = kCodePage;
        for (char32_t& u : unicode) u = decodeUtf8(p);
        // The literal holds a space here only to keep the positions aligned; U+0020 itself is
        // found at byte 32.
        unicode[0] = 0;
    }
};

const CodeTable kTable;

}  // namespace

char32_t decodeUtf8(const char*& text) {
    const unsigned char lead = static_cast<unsigned char>(*text++);
    int extra = 0;
    char32_t cp = lead;
    if (lead >= 0xF0) { extra = 3; cp = lead & 0x07; }
    else if (lead >= 0xE0) { extra = 2; cp = lead & 0x0F; }
    else if (lead >= 0xC0) { extra = 1; cp = lead & 0x1F; }
    else if (lead >= 0x80) return 0xFFFD;
    for (int i = 0; i < extra; ++i) {
        const unsigned char next = static_cast<unsigned char>(*text);
        // The offending byte is not consumed, so a sequence cut short by the terminating NUL
        // leaves text on that NUL and the caller's loop still ends.
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        // For é, C3 A9: the lead leaves 3, then 3 << 6 | 0x29 gives 0xE9.
        cp = (cp << 6) | (next & 0x3F);
        ++text;
    }
    return cp;
}

char32_t cp437ToUnicode(unsigned char byte) { return kTable.unicode[byte]; }

int unicodeToCp437(char32_t codePoint) {
    if (codePoint == 0) return 0;
    for (int b = 1; b < 256; ++b)
        if (kTable.unicode[b] == codePoint) return b;
    return -1;
}

std::string toCodePage437(const char* utf8) {
    std::string text;
    while (*utf8 != '\0') {
        const int byte = unicodeToCp437(decodeUtf8(utf8));
        // Zero becomes '?' as well as -1, so no NUL lands inside the result.
        text.push_back(static_cast<char>(byte > 0 ? byte : '?'));
    }
    return text;
}

}  // namespace gfx
