// exp on the path in force against the standard library's, for the
// desktop's paths and the browser's alike: the exponents sixteen lanes at a
// time, each value within `bound` ulps of std::exp and bit for bit the
// one-value form.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "physics/vector_trig.h"

// 0 and near it, the wave 6 profile's range of exponents [-2, 2] and its
// ends, results near the largest and the smallest normal double, and
// beyond them (infinity, 0).
constexpr double kExpCases[] = {0,  1e-300, -1e-300, 1e-9, 0.5, 1, -1, 1.5, 2, -2, 1.9999999999999998, -0.69314718055994529,
                                20.25, -37.5, 700, 709.78, -700, -708.39, 710, -746};

inline int64_t bitsOfDouble(double x) {
    int64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline void expectExpOnPath(int64_t bound, const char* path) {
    const std::span<const double> exponents = kExpCases;
    for (std::size_t first = 0; first < exponents.size(); first += kLaneCount) {
        Lanes x{};
        for (int k = 0; k < kLaneCount && first + k < exponents.size(); ++k) x.v[k] = exponents[first + k];
        const Lanes e = expOf(x);
        for (int k = 0; k < kLaneCount; ++k) {
            // steps between two doubles of the same sign
            EXPECT_LE(std::llabs(bitsOfDouble(e.v[k]) - bitsOfDouble(std::exp(x.v[k]))), bound) << path << " exp " << x.v[k];
            EXPECT_EQ(bitsOfDouble(e.v[k]), bitsOfDouble(expOf(x.v[k]))) << path << " exp " << x.v[k];
        }
    }
}
