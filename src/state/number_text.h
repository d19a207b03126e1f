// One number printed for a readout.
#pragma once

#include <string>

// `value` printed with the printf `format` (one double conversion); a value
// that prints as zero at the format's precision shows no minus sign.
std::string printedNumber(const char* format, double value);

// The text printf's "%.4f" gives for `value`, written into `text` (at least
// kFourDecimalsSize characters) with its terminating 0; returns its length.
// The clocks print their times so every frame: below 4.5e11 without printf.
constexpr int kFourDecimalsSize = 32;
int printFourDecimals(double value, char* text);
