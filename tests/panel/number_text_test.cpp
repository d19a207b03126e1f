#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "state/number_text.h"

namespace {

std::string printfText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

std::string fourDecimals(double value) {
    char text[kFourDecimalsSize];
    const int length = printFourDecimals(value, text);
    EXPECT_EQ(length, static_cast<int>(std::char_traits<char>::length(text))) << value;
    return text;
}

}  // namespace

// The clocks' times as printf prints them: the exact value rounded, a tie
// to the even digit, the sign of a value that rounds to zero kept.
TEST(FourDecimals, TheTextIsPrintfsOwn) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
    } cases[] = {{13.5, "13.5000"},        {0.0, "0.0000"},           {-0.0, "-0.0000"},
                 {-0.00001, "-0.0000"},    {0.03125, "0.0312"},       {0.09375, "0.0938"},   // exact ties
                 {-0.03125, "-0.0312"},    {2.5e-5, "0.0000"},        {7.5e-5, "0.0001"},
                 {0.99995, "1.0000"},      {0.99994, "0.9999"},       {9.99995, "10.0000"},
                 {-1234.56785, "-1234.5678"}, // the double short of the decimal tie
                 {449999999999.99994, "449999999999.9999"},
                 {4.5e11, "450000000000.0000"}, {1e20, "100000000000000000000.0000"},
                 {inf, "inf"},             {-inf, "-inf"}};
    for (const auto& c : cases) {
        EXPECT_EQ(fourDecimals(c.value), c.text) << c.value;
        EXPECT_EQ(fourDecimals(c.value), printfText(c.value)) << c.value;
    }
    EXPECT_EQ(fourDecimals(std::nan("")), printfText(std::nan("")));
}

// Values of every size a clock shows, and the ties and near-ties between
// two last digits (n + 1/2)·10^-4, each against printf.
TEST(FourDecimals, EveryValueMatchesPrintf) {
    std::mt19937_64 random(20270102);
    std::uniform_real_distribution<double> exponent(-8, 11.6), unit(0, 1);
    int mismatches = 0;
    for (int n = 0; n < 200000; ++n) {
        const double magnitude = std::pow(10.0, exponent(random));
        const double value = (n % 2 ? -1 : 1) * magnitude * unit(random);
        const double halfway = (std::floor(magnitude * unit(random) * 1e4) + 0.5) / 1e4;
        for (double v : {value, halfway, std::nextafter(halfway, 0.0), std::nextafter(halfway, 1e300), halfway / 64})
            if (fourDecimals(v) != printfText(v)) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}
