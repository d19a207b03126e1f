// One number printed for a readout.
#pragma once

#include <string>

// `value` printed with the printf `format` (one double conversion); a value
// that prints as zero at the format's precision shows no minus sign.
std::string printedNumber(const char* format, double value);
