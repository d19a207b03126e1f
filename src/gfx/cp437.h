// Code page 437: the character set of every text the layer draws.
#pragma once

namespace gfx {

// The Unicode code point of a code-page-437 byte, with the graphic
// characters of the control range (0x01 is U+263A, 0x10 is U+25BA ...).
// Byte 0 maps to U+0000, which is drawn as a blank cell.
char32_t cp437ToUnicode(unsigned char byte);

// The code-page-437 byte of a code point, or -1 when it has none.
int unicodeToCp437(char32_t codePoint);

// Decodes one UTF-8 sequence at text, advancing it; 0xFFFD on a bad byte.
char32_t decodeUtf8(const char*& text);

}  // namespace gfx
