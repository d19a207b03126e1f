#include "state/number_text.h"

#include <cstdio>

namespace {

// The number after the text's minus sign has no digit other than 0.
bool isNegativeZero(const std::string& text) {
    const size_t minus = text.find('-');
    if (minus == std::string::npos) return false;
    const size_t end = text.find_first_not_of("0123456789.", minus + 1);   // npos: the number ends the text
    return text.find_first_of("123456789", minus + 1) >= end;
}

}  // namespace

std::string printedNumber(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    std::string printed = text;
    if (isNegativeZero(printed)) printed.erase(printed.find('-'), 1);
    return printed;
}
