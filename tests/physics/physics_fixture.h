// Every physics test starts from the start values of every field, before
// the start-up sequence.
#pragma once

#include <gtest/gtest.h>

#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"
#include "../support/program_test.h"

class PhysicsTest : public ProgramTest {};


inline Mat3 product(const Mat3& a, const Mat3& b) {
    Mat3 dst{};
    matMul3(dst, a, b);
    return dst;
}

inline void expectNearMatrix(const Mat3& actual, const Mat3& expected, double tolerance) {
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(actual[r][k], expected[r][k], tolerance) << "element [" << r << "][" << k << "]";
}
