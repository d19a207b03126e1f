// Key codes of the layer: typed characters in code page 437, special keys
// as 256 + their PC scan code.
#pragma once

namespace gfx::detail {

// The PC scan codes of the special keys the layer reports.
enum ScanCode {
    kScanF1 = 59, kScanF2, kScanF3, kScanF4, kScanF5, kScanF6, kScanF7, kScanF8, kScanF9, kScanF10,
    kScanHome = 71, kScanUp = 72, kScanPageUp = 73, kScanLeft = 75, kScanRight = 77,
    kScanEnd = 79, kScanDown = 80, kScanPageDown = 81, kScanInsert = 82, kScanDelete = 83,
    kScanF11 = 133, kScanF12 = 134,
};

// The key code of a typed character given as a Unicode code point: its
// code-page-437 byte, or 0 when the code page lacks it.
int keyCodeForCharacter(char32_t codePoint);

}  // namespace gfx::detail
