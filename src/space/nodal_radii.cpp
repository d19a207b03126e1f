// The radii at which the analytic central waves are cut: the zeros of the
// spherical Bessel functions j1, j2 and j3, found by fixed-point iteration
// on the branch of the arctangent that starts at a multiple of π.
#include <cmath>

#include "space/space.h"
#include "state/math_constants.h"
#include "state/state.h"

namespace {

constexpr int kIterations = 20;
constexpr int kRoots = 100;

// The zeros of j1: tan x = x.
double rootOfJ1(double x) { return std::atan(x); }
// The zeros of j2: tan x = 3x / (3 - x²).
double rootOfJ2(double x) { return std::atan(3 * x / (3 - x * x)); }
// The zeros of j3: tan x = x (x² - 15) / (6x² - 15).
double rootOfJ3(double x) { return std::atan(x * (x * x - 15) / (6 * x * x - 15)); }

// The root near `start`, on the arctangent branch shifted by `start`.
double iterateRoot(double (*arctangent)(double), double start) {
    double x = start;
    for (int i = 0; i < kIterations; ++i) x = arctangent(x) + start;
    return x;
}

}  // namespace

void buildNodalRadiusTable() {
    auto& table = sim.NodalRadiusTable;
    for (auto& row : table)
        for (double& r : row) r = 0;
    for (int n = 1; n < kRoots; ++n) table[0][n] = iterateRoot(rootOfJ1, n * kPi);
    // j2 and j3 have no zero near π: their n-th root starts at (n + 1)π.
    for (int n = 1; n < kRoots - 1; ++n) {
        table[1][n] = table[2][n] = iterateRoot(rootOfJ2, (n + 1) * kPi);
        table[3][n] = iterateRoot(rootOfJ3, (n + 1) * kPi);
    }
}
