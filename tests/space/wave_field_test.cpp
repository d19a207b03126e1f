#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"
#include "space_fixture.h"
#include "state/math_constants.h"

// The field of shows 3-7 evaluated directly, systems at rest at the grid's
// origin unless a test moves them.
class WaveField : public SpaceTest {
protected:
    void SetUp() override {
        SpaceTest::SetUp();
        sim.gridTime = 0.37;
    }

    // Show `show` with subshow `subshow` and the configuration values
    // they load, then this frame's values.
    static void useShow(Show show, int subshow) {
        sim.subshow = subshow;
        goToShow(show);
        changeShow(Redraw::Nothing, 0);
        computeFrameWaveQuantities();
        prepareSpaceFrame();
    }

    // The scalar of the transverse show 3 at (X, Y): both components of its
    // displacement.
    static double gridShowScalar(double X, double Y) { return waveDisplacement(0, X, Y).dx; }
};

TEST_F(WaveField, TheNodalRadiiAreTheZerosOfTheSphericalBesselFunctions) {
    const struct {
        int row;
        double roots[5];
    } cases[] = {{0, {0, 4.4934, 7.7253, 10.9041, 14.0662}},
                 {1, {0, 5.7635, 9.0950, 12.3229, 15.5146}},
                 {3, {0, 6.9879, 10.4171, 13.6980, 16.9236}}};
    for (const auto& c : cases)
        for (int n = 0; n < 5; ++n) EXPECT_NEAR(sim.NodalRadiusTable[c.row][n], c.roots[n], 5e-5) << c.row << " " << n;
    for (int n = 0; n < 100; ++n) EXPECT_EQ(sim.NodalRadiusTable[1][n], sim.NodalRadiusTable[2][n]) << n;
    EXPECT_GT(sim.NodalRadiusTable[0][99], 311.0);   // about 99.5 π
    for (int row = 1; row < 4; ++row) EXPECT_EQ(sim.NodalRadiusTable[row][99], 0) << row;
    for (int row = 0; row < 4; ++row)   // each entry a root of its own equation, in order
        for (int n = 2; n < 99; ++n) EXPECT_GT(sim.NodalRadiusTable[row][n], sim.NodalRadiusTable[row][n - 1] + 3.0);
}

// Positions on the torus wound onto the copy within half a period of S1's
// centre, ties to its right and below it.
TEST_F(WaveField, HalfATorusAwayFromACentreStaysOnItsRightAndBelowIt) {
    useShow(Show::Grid, 0);
    sim.wrapWidth = 800;
    sim.wrapCentreX = 400;
    sim.wrapHeight = 550;
    sim.wrapCentreY = 275;
    prepareSpaceFrame();
    const double cx = sim.centreImageX[1], cy = sim.centreImageY[1];
    const double X0 = sim.centreX[1], Y0 = sim.centreY[1];
    const struct {
        double px, py, X, Y;
    } cases[] = {{cx + 400, cy, X0 + 16, Y0},   {cx - 400, cy, X0 + 16, Y0},       {cx + 399, cy, X0 + 15.96, Y0},
                 {cx - 399, cy, X0 - 15.96, Y0}, {cx, cy + 275, X0, Y0 - 11},      {cx, cy - 275, X0, Y0 - 11},
                 {cx, cy - 274, X0, Y0 + 10.96}, {cx + 1200, cy + 825, X0 + 16, Y0 - 11}};
    // one point at a time, and the lattice's several at a time to the bit
    std::vector<double> px, py, X(std::size(cases)), Y(std::size(cases));
    for (const auto& c : cases) px.push_back(c.px), py.push_back(c.py);
    torusAbscissae(1, px, X.data());
    torusOrdinates(1, py, Y.data());
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        const GridPoint g = torusToGrid(1, c.px, c.py);
        EXPECT_NEAR(g.X, c.X, 1e-9) << c.px - cx << " " << c.py - cy;
        EXPECT_NEAR(g.Y, c.Y, 1e-9) << c.px - cx << " " << c.py - cy;
        EXPECT_EQ(X[k], g.X) << c.px - cx;
        EXPECT_EQ(Y[k], g.Y) << c.py - cy;
    }
}

TEST_F(WaveField, TheWaveIsAbsentOutsideItsRadiusWindow) {
    const struct {
        int show, subshow, innerNode;
    } cases[] = {{2, 0, 0}, {2, 1, 0}, {3, 0, 0}, {3, 3, 0}, {3, 2, 1}, {2, 2, 1}};
    for (const auto& c : cases) {
        useShow(showAtIndex(c.show), c.subshow);
        sim.innerNode = c.innerNode;
        if (c.innerNode) sim.outerNode = 3;
        prepareSpaceFrame();
        const double rIn = sim.windowInnerRadius, rOut = sim.windowOuterRadius;
        ASSERT_GT(rOut, 1.0);
        const double inside = c.innerNode ? 0.5 * rIn : rOut + 0.01;
        const Displacement absent = waveDisplacement(0, inside * 0.6, inside * 0.8);
        EXPECT_EQ(absent.dx, 0) << c.show << "." << c.subshow;
        EXPECT_EQ(absent.dy, 0) << c.show << "." << c.subshow;
        const double r = rOut - 0.3;
        const Displacement present = waveDisplacement(0, r * 0.6, r * 0.8);
        EXPECT_NE(std::fabs(present.dx) + std::fabs(present.dy), 0) << c.show << "." << c.subshow;
    }
}

TEST_F(WaveField, TheOriginIsEvaluatedAtTheSubstituteRadius) {
    useShow(Show::Grid, 0);
    ASSERT_EQ(sim.windowInnerRadius, 0);
    const double tau = sim.phaseSpeed * sim.gridTime;
    const ProfileSlots& f = sim.profileSlots;
    const Displacement d = waveDisplacement(0, 0, 0);
    const double a = tau - 0.05, b = tau + 0.05;
    EXPECT_DOUBLE_EQ(d.dx, sim.amplitudeX * (evaluateProfile(f.xOut, sim.profileWave, a) - evaluateProfile(f.xIn, sim.profileWave, b)) / 0.05);
    EXPECT_DOUBLE_EQ(d.dy, sim.amplitudeY * (evaluateProfile(f.yOut, sim.profileWave, a) - evaluateProfile(f.yIn, sim.profileWave, b)) / 0.05);
    EXPECT_TRUE(std::isfinite(d.dx) && std::isfinite(d.dy));
    useShow(Show::Compression, 0);   // the compression wave is radial: nothing at the origin
    EXPECT_EQ(waveDisplacement(0, 0, 0).dx, 0);
}

TEST_F(WaveField, TheAnalyticWavesMoveAlongTheDiagonalInShow3AndUpInThePlaneViews) {
    for (Show show : {Show::Grid, Show::Oblique, Show::TopView, Show::Grey})
        for (int subshow : {1, 2, 3}) {
            useShow(show, subshow);
            const Displacement d = waveDisplacement(0, 1.1, -0.7);
            ASSERT_NE(d.dx, 0) << show << "." << subshow;
            EXPECT_EQ(d.dy, show == Show::Grid ? d.dx : 0) << show << "." << subshow;
        }
}

// Show 4 moves the grid along the gradient of show 3's scalar: +A grad ψ1,
// +A grad ψ2, -2A grad ψ3, the rotating waves from the x axis.
TEST_F(WaveField, TheCompressionShowMovesAlongTheGradient) {
    const struct {
        int subshow;
        double factor;
    } cases[] = {{1, 1}, {2, 1}, {3, -2}};
    const double points[][2] = {{1.1, -0.7}, {-2.3, 1.9}, {0.4, 3.1}};
    sim.dipoleAngleDeg = 0;
    sim.dipoleCos = 1;
    sim.dipoleSin = 0;
    for (const auto& c : cases)
        for (const auto& p : points) {
            useShow(Show::Grid, c.subshow);
            const double h = 1e-6;
            const double gx = (gridShowScalar(p[0] + h, p[1]) - gridShowScalar(p[0] - h, p[1])) / (2 * h);
            const double gy = (gridShowScalar(p[0], p[1] + h) - gridShowScalar(p[0], p[1] - h)) / (2 * h);
            const double A3 = sim.waveAmplitude, k3 = sim.waveNumber;
            useShow(Show::Compression, c.subshow);
            sim.waveAmplitude = A3;
            sim.waveNumber = k3;
            sim.outerNode = 5;
            prepareSpaceFrame();
            const Displacement d = waveDisplacement(0, p[0], p[1]);
            const double scale = std::fabs(gx) + std::fabs(gy);
            EXPECT_NEAR(d.dx, c.factor * gx, 1e-6 * scale + 1e-9) << c.subshow << " " << p[0];
            EXPECT_NEAR(d.dy, c.factor * gy, 1e-6 * scale + 1e-9) << c.subshow << " " << p[0];
        }
}

// ψ2 is minus the derivative along α of (Ca - Cb)/r, whose -A grad is
// the compression show's spherical wave.
TEST_F(WaveField, ThePulsatingDipoleIsTheSphericalWaveDifferentiatedAlongAlpha) {
    useShow(Show::Compression, 0);
    const double A = sim.waveAmplitude, k = sim.waveNumber;
    sim.outerNode = 5;
    prepareSpaceFrame();
    const Displacement radial = waveDisplacement(0, 1.3, 0.8);
    EXPECT_NEAR(radial.dx * 0.8, radial.dy * 1.3, 1e-12);   // along (x, y)
    useShow(Show::Grid, 2);
    sim.waveAmplitude = A;
    sim.waveNumber = k;
    sim.outerNode = 5;
    prepareSpaceFrame();
    EXPECT_NEAR(waveDisplacement(0, 1.3, 0.8).dx, radial.dx * sim.dipoleCos + radial.dy * sim.dipoleSin, 1e-12);
}

TEST_F(WaveField, InShow4OnlyThePulsatingDipoleFollowsTheDipoleAngle) {
    for (int subshow : {1, 2, 3}) {
        sim.dipoleCos = sim.dipoleSin = std::sqrt(0.5);
        useShow(Show::Compression, subshow);
        const Displacement before = waveDisplacement(0, 1.1, -0.7);
        sim.dipoleAngleDeg = 100;
        sim.dipoleCos = std::cos(100 * kPi / 180);
        sim.dipoleSin = std::sin(100 * kPi / 180);
        prepareSpaceFrame();
        const Displacement after = waveDisplacement(0, 1.1, -0.7);
        EXPECT_EQ(before.dx == after.dx && before.dy == after.dy, subshow != 2) << subshow;
    }
}

TEST_F(WaveField, AnOutgoingOnlyWaveDropsTheIncomingPart) {
    useShow(Show::Compression, 0);
    const double x = 1.3, y = 0.8, r = std::hypot(x, y), k = sim.waveNumber, A = sim.waveAmplitude;
    const double a = sim.phaseSpeed * sim.gridTime - r;
    sim.componentMode = 0;
    const double e = std::cos(k * a) / (r * r) - k * std::sin(k * a) / r;
    EXPECT_NEAR(waveDisplacement(0, x, y).dx, A * e * x / r, 1e-12);
}

TEST_F(WaveField, WithThePlaneWaveS0CanKeepItsCentralWave) {
    useShow(Show::Grid, 0);
    const Displacement central = waveDisplacement(0, 0.6, 0.2);
    sim.planeWaveOn = true;
    sim.centralInPlane[0] = true;
    prepareSpaceFrame();
    const Displacement s0 = waveDisplacement(0, 0.6, 0.2);
    EXPECT_EQ(s0.dx, central.dx);
    EXPECT_EQ(s0.dy, central.dy);
    const double X = sim.centreX[1] + 0.6, Y = sim.centreY[1] + 0.2;
    const double sigma = 0.6 * sim.planeCos + 0.2 * sim.planeSin, tau = sim.phaseSpeed * sim.gridTime;
    const ProfileSlots& f = sim.profileSlots;
    const Displacement s1 = waveDisplacement(1, X, Y);
    EXPECT_DOUBLE_EQ(s1.dx, sim.planeAmplitudeX * (evaluateProfile(f.xOut, sim.profileWave, tau - sigma) - evaluateProfile(f.xIn, sim.profileWave, tau + sigma)));
    EXPECT_DOUBLE_EQ(s1.dy, sim.planeAmplitudeY * (evaluateProfile(f.yOut, sim.profileWave, tau - sigma) - evaluateProfile(f.yIn, sim.profileWave, tau + sigma)));
    // Outside its box the plane wave is absent, even inside its band.
    const double along = sim.planeBoxHalfX + 0.5;
    EXPECT_EQ(waveDisplacement(1, sim.centreX[1] + along, sim.centreY[1] + along * std::tan(kPi / 3)).dx, 0);
}

TEST_F(WaveField, ThePlaneWaveOfShow4IsLongitudinal) {
    useShow(Show::Compression, 0);
    sim.planeWaveOn = true;
    prepareSpaceFrame();
    const Displacement d = waveDisplacement(0, 0.6, 0.2);
    ASSERT_NE(d.dx, 0);
    EXPECT_NEAR(d.dx * sim.planeSin, d.dy * sim.planeCos, 1e-12);
}

TEST_F(WaveField, PixelOffsetsRoundHalvesAwayFromZeroAndPointDown) {
    const struct {
        double dx, dy, px, py;
    } cases[] = {{0.02, 0.02, 1, -1}, {-0.02, -0.02, -1, 1}, {0.0199, 0.0601, 0, -2}, {-0.0601, 0, -2, 0}, {1, -1, 25, 25}};
    for (const auto& c : cases) {
        const Displacement o = pixelOffsets(sim, c.dx, c.dy);
        EXPECT_EQ(o.dx, c.px) << c.dx;
        EXPECT_EQ(o.dy, c.py) << c.dy;
    }
}

TEST_F(WaveField, TheFollowedRedCrossStaysOnItsPixelWhicheverWayItMoves) {
    // S1 accelerated along +x, +y (up) and -y: the torus pixel where the views
    // draw the cross's grid point must not move while the observer follows.
    for (double angle : {0.0, kPi / 2, -kPi / 2}) {
        restartProgram();
        goToShow(Show::Grid);
        sim.systems[1].plane.accelAngle = angle;
        rebuildBoosts(1);
        for (int n = 0; n < 30; ++n) planeAccelerate(1);
        ASSERT_TRUE(typeKeys({'q', 'g'}));
        ASSERT_EQ(sim.followedSystem, 1);
        const double panX0 = sim.gridPanX, panY0 = sim.gridPanY;
        double px[2], py[2];
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(runPasses(5));
            const double u = sim.pxPerUnitX, crossX = sim.followLastX / u, crossY = sim.followLastY / sim.pxPerUnitY;
            px[k] = sim.centreImageX[1] + (crossX - sim.centreX[1]) * u;
            py[k] = sim.centreImageY[1] - (crossY - sim.centreY[1]) * sim.pxPerUnitY;
        }
        EXPECT_NEAR(px[0], px[1], 1e-6) << angle;
        EXPECT_NEAR(py[0], py[1], 1e-6) << angle;
        // The grid moves back as S1 moves on: left for +x, down for +y.
        if (angle == 0) {
            EXPECT_LT(sim.gridPanX, panX0 - 2);
        } else if (angle > 0) {
            EXPECT_GT(sim.gridPanY, panY0 + 2);
        } else {
            EXPECT_LT(sim.gridPanY, panY0 - 2);
        }
    }
}

// Shows 3, 5, 6 and 7 turn the rotating waves from the dipole's direction
// α: P = x·cos α + y·sin α and Q = y·cos α - x·sin α, so with α = 90° the
// wave at (x, y) is the wave of α = 0 at (y, -x).
TEST_F(WaveField, OutsideShow4TheRotatingWavesTurnFromTheDipoleAngle) {
    const double points[][2] = {{1.1, -0.7}, {-2.3, 1.9}, {0.4, 3.1}};
    for (Show show : {Show::Grid, Show::Oblique, Show::TopView, Show::Grey})
        for (int subshow : {1, 3})
            for (const auto& p : points) {
                sim.dipoleAngleDeg = 0, sim.dipoleCos = 1, sim.dipoleSin = 0;
                useShow(show, subshow);
                const Displacement fromX = waveDisplacement(0, p[0], p[1]);
                const Displacement turnedBack = waveDisplacement(0, p[1], -p[0]);
                sim.dipoleAngleDeg = 90, sim.dipoleCos = 0, sim.dipoleSin = 1;
                prepareSpaceFrame();
                const Displacement d = waveDisplacement(0, p[0], p[1]);
                EXPECT_NEAR(d.dx, turnedBack.dx, 1e-9) << show << "." << subshow << " at " << p[0];
                EXPECT_GT(std::fabs(d.dx - fromX.dx), 1e-3) << show << "." << subshow << " at " << p[0];
            }
}

// Along a lattice line the time's cosines and sines are split between the
// line and each dot (the difference form of the sinusoidal profiles, the
// angle sums of the analytic waves): at each dot that gives the value one
// point at a time gives, for a system at rest and one moving (whose own
// time changes along the line), late and far out.
class WaveFieldAlongALine : public WaveField {
protected:
    static constexpr double kScale = 1e9;   // pixels per unit, so that the rounding to whole pixels is below a nanounit

    // S1 moving along a slant, the frames' values at each time `perTime`
    // checks, the window open everywhere.
    template <typename PerTime>
    static void forEachTime(PerTime perTime) {
        sim.systems[1].plane.accelAngle = 0.6;
        rebuildBoosts(1);
        for (int n = 0; n < 30; ++n) planeAccelerate(1);
        for (double time : {2.3, 1e3, 1e5}) {
            sim.gridTime = time;
            computeFrameWaveQuantities();
            prepareSpaceFrame();
            sim.windowInnerRadius = 0;
            sim.windowOuterRadius = 1e9;
            sim.pxPerUnitX = sim.pxPerUnitY = kScale;
            perTime(time);
        }
    }

    // S0's and S1's shares down a torus column `out` units from their
    // centres, each within `tolerance` (units, relative to the value past
    // 1) of the value at the dot alone.
    static void expectEachDotsValue(double tolerance, const std::string& what) {
        const DifferenceTerms terms = differenceTerms();
        for (int i : {0, 1})
            for (double out : {0.5, 30.0, 2000.0}) {
                const TorusColumn column = gridColumn(i, sim.centreX[i] + 0.7 * out);
                std::vector<TorusRow> rows;
                std::vector<double> Y, ownX, ownY, ownT;
                for (int m = 0; m < 40; ++m) rows.push_back(gridRow(i, sim.centreY[i] + out + 0.37 * m));
                for (const TorusRow& r : rows) {
                    Y.push_back(r.Y);
                    ownX.push_back(r.toOwnX);
                    ownY.push_back(r.toOwnY);
                    ownT.push_back(r.toOwnT);
                }
                const HalfPhases halves = halfPhasesOf(terms, ownT);
                const LinePhases line = linePhasesOf(i, terms, std::span(&column.toOwnT, 1))[0];
                std::vector<LatticeDot> dots(rows.size());
                sharesAlongColumn(i, 0, column, DotHalves{Y, ownX, ownY, ownT}, LineTimes{terms, line, halves},
                                  WaveReach{-1e300, 1e300}, dots.data());
                for (std::size_t m = 0; m < rows.size(); ++m) {
                    const Displacement d = waveDisplacementAt(i, column, rows[m]);
                    const Displacement along = dots[m].shares.offset[0];
                    EXPECT_NEAR(along.dx / kScale, d.dx, tolerance * std::max(1.0, std::fabs(d.dx))) << what << " " << i << " " << out;
                    EXPECT_NEAR(-along.dy / kScale, d.dy, tolerance * std::max(1.0, std::fabs(d.dy))) << what << " " << i << " " << out;
                }
            }
    }
};

// The waves whose profiles are sums of sinusoids: 18 of the 24.
TEST_F(WaveFieldAlongALine, TheSinusoidalWavesGiveAtEachDotTheirProfilesValue) {
    useShow(Show::Grid, 0);
    int wavesInTheForm = 0;
    for (int w = 0; w < kWaveCount; ++w) {
        applyWaveChoice(w, 2, Redraw::Nothing);
        const DifferenceTerms terms = differenceTerms();
        if (terms.x.count == 0 && terms.y.count == 0) continue;
        ++wavesInTheForm;
        forEachTime([&](double time) { expectEachDotsValue(1e-7, std::to_string(w) + " " + std::to_string(time)); });
    }
    EXPECT_EQ(wavesInTheForm, 18);
}

// Every analytic wave, both travelling parts and each alone.
TEST_F(WaveFieldAlongALine, TheAnalyticWavesGiveAtEachDotTheirValue) {
    const struct {
        Show show;
        int subshow;
    } cases[] = {{Show::Compression, 0}, {Show::Compression, 1}, {Show::Compression, 2}, {Show::Compression, 3},
                 {Show::Grid, 1},        {Show::Grid, 2},        {Show::Grid, 3},        {Show::Oblique, 1},
                 {Show::TopView, 2},     {Show::Grey, 3}};
    for (const auto& c : cases)
        for (int mode : {0, 1, 2}) {
            useShow(c.show, c.subshow);
            sim.componentMode = mode;
            forEachTime([&](double time) {
                expectEachDotsValue(1e-7, std::to_string(static_cast<int>(c.show)) + " " + std::to_string(c.subshow) +
                                              " " + std::to_string(mode) + " " + std::to_string(time));
            });
        }
}
