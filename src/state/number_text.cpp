#include "state/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// The number after the text's minus sign has no digit other than 0.
bool isNegativeZero(const std::string& text) {
    const size_t minus = text.find('-');
    if (minus == std::string::npos) return false;
    const size_t end = text.find_first_not_of("0123456789.", minus + 1);   // npos: the number ends the text
    return text.find_first_of("123456789", minus + 1) >= end;
}

// Below this the scaled value value·10^4 is under 2^52, where its steps of
// one half are exact doubles.
constexpr double kFourDecimalsExact = 4.5e11;

// value·10^4 rounded to the nearest integer, a tie to the even one, as
// printf rounds the exact value.  p = value·10^4 rounded and its error e
// (the fused multiply-add's exact residue) make up the exact product; its
// place against floor(p) + 1/2 is the sign of (p - floor(p) - 1/2) + e,
// whose first difference is exact and whose sum's rounding keeps the sign.
double scaledToNearest(double value) {
    const double p = value * 1e4;
    const double e = std::fma(value, 1e4, -p);
    const double whole = std::floor(p);
    const double past = (p - whole - 0.5) + e;
    const bool up = past > 0 || (past == 0 && std::fmod(whole, 2) != 0);
    return up ? whole + 1 : whole;
}

}  // namespace

std::string printedNumber(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    std::string printed = text;
    if (isNegativeZero(printed)) printed.erase(printed.find('-'), 1);
    return printed;
}

int printFourDecimals(double value, char* text) {
    if (!(std::fabs(value) < kFourDecimalsExact)) return std::snprintf(text, kFourDecimalsSize, "%.4f", value);
    const auto scaled = static_cast<uint64_t>(std::fabs(scaledToNearest(value)));
    char digits[24];
    int count = 0;
    for (uint64_t rest = scaled; rest > 0 || count < 5; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
    int length = 0;
    if (std::signbit(value)) text[length++] = '-';   // printf keeps the sign of a value that rounds to 0
    while (count > 4) text[length++] = digits[--count];
    text[length++] = '.';
    while (count > 0) text[length++] = digits[--count];
    text[length] = '\0';
    return length;
}
