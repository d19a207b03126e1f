/*
 * Drives the dispersive medium through keys and direct calls, then checks the fields of sim and
 * the texts and pixels on the screen. The expected numbers rest on one relation, omega² = c²·(k² +
 * D) with c = 5, so the phase speed is 5·sqrt(D/k² + 1) and a negative D forbids any k below the
 * cutoff sqrt(-D). The tests and the commands share the global sim, so order matters: enter the
 * show, set D, then switch the medium on, which loads the remembered k and fixes its floor from D.
 * Each configuration slot has one half per medium, whereas D is a single value common to them.
 */
#include <cmath>
#include <functional>
#include <string>

#include "physics/physics.h"
#include "space/medium.h"
#include "panel/help.h"
#include "space_fixture.h"

namespace {

constexpr int kHelpTop = 536;               // first row of the help area on the 800 x 600 screen
constexpr int kWideHelpTop = 560;           // and on the 1024 x 768 one
constexpr int kLineHeight = 16;             // the 8 x 16 font
// From k² = (2 pi f / c)² - D with f = 0.5, c = 5 and D = -1, which gives pi²/25 + 1 = 1.3948.
const double kStartK = std::sqrt(kPi * kPi / 25 + 1);   // the dispersive configurations' k at start, 1.1810098

// The quantity under the root of the phase speed. It turns negative once k² < -D: D = -10 with k =
// 3 gives -0.11, and the speed would be NaN.
double radicand() { return sim.dispersionCoef / (sim.waveNumber * sim.waveNumber) + 1; }

// Presses x until k stops going down.
void lowerWaveNumberToTheFloor() {
    // A press that leaves k exactly unchanged marks the floor. The bound only keeps a k that never
    // settles from hanging the test: at pi/360 a press, 2000 presses cover a range of about 17.
    for (int i = 0; i < 2000; ++i) {
        const double k = sim.waveNumber;
        lowerWaveNumber();
        if (sim.waveNumber == k) return;
    }
}

}  // namespace

class Medium : public SpaceTest {
protected:
    // The subshow and the plane wave are written straight into sim, so changeShow has to come last
    // to choose the wave that belongs to them.
    static void enterShow(Show show, int subshow = 0, int plane = 0) {
        goToShow(show);
        sim.subshow = subshow;
        sim.planeWaveOn = plane;
        changeShow(Redraw::Screen, 0);
    }

    // Line `line` (0..2) of the dispersive texts: the main style in yellow.
    static bool mediumLineShows(const std::string& utf8, int line, int top = kHelpTop) {
        const gfx::TextStyle s = styleIn(sim.styles.mainText, sim.colours.yellow, sim.styles.mainText.background);
        // The literals are UTF-8 but the screen text is in code page 437, so accents must be
        // converted before comparing. The text may be just the beginning of the line drawn.
        return PanelTest::showsText(gfx::screen(), gfx::toCodePage437(utf8.c_str()), 0, top + line * kLineHeight, s);
    }

    // The 1024 x 768 screen's strip under the direction window and its readouts.
    static int sideStripY() {
        const WindowPlace w = directionWindowPlace();
        return w.y + w.height + 8 * 8 + 19;
    }
    static bool sideLineShows(const std::string& utf8, int line) {
        // Rows of 8 pixels with a gap of 2, hence the pitch of 10 that the blank-area check of the
        // wide screen also uses.
        const int y = sideStripY() + line * (8 + 2);
        return PanelTest::showsText(gfx::screen(), gfx::toCodePage437(utf8.c_str()), directionWindowPlace().x, y,
                                    sim.styles.sideText);
    }

    static bool areaIs(gfx::Colour colour, int x, int y, int width, int height) {
        for (gfx::Colour c : PanelTest::screenArea(x, y, width, height))
            if (c != colour) return false;
        return true;
    }
};

TEST_F(Medium, StarInShow3AtStartKeepsTheConfigurationsWaveNumber) {
    goToShow(Show::Grid);
    ASSERT_TRUE(typeKeys({'*'}));
    EXPECT_TRUE(sim.dispersiveOn);
    EXPECT_TRUE(sim.buttonState[kButtonMedium]);
    // D = -1 lies below -(25·2π/798)²: the floor is the cutoff sqrt(1).
    EXPECT_EQ(sim.targetWaveNumber, 1 + 1e-15);
    EXPECT_NEAR(sim.waveNumber, 1.1810098, 1e-7);
    // The phase is 0 while k is above the cutoff; it becomes pi/4 when k sits on the cutoff of a
    // negative D.
    EXPECT_EQ(sim.profilePhase, 0);
    // At the configurations' k the rest frequency is 0.5, omega/k = pi/k.
    EXPECT_TRUE(mediumLineShows("Milieu dispersif. Coef.dipersion=-1.000. Fréquence du sytème au repos=0.500", 0));
    EXPECT_TRUE(mediumLineShows("Vitesse de phase du sytème au repos :  2.660.", 1));
    EXPECT_TRUE(mediumLineShows("Les touches ')' et '(' du clavier modifient le coef. de dispersion. ", 2));

    ASSERT_TRUE(typeKeys({'*'}));
    EXPECT_FALSE(sim.dispersiveOn);
    EXPECT_FALSE(sim.buttonState[kButtonMedium]);
    EXPECT_EQ(sim.dispersionCoef, -1);   // D outlives the medium
}

// Where the text does not fit, only the flags are checked: mediumTextShown is set there all the
// same.
TEST_F(Medium, StarActsInEveryScreenMode) {
    const struct {
        int mode, helpTop;
        bool linesFit;
    } cases[] = {{0, 198, false}, {1, 479, false}, {2, 432, true}, {3, kWideHelpTop, true}, {4, kHelpTop, true}};
    for (const auto& c : cases) {
        useScreenMode(c.mode);
        toggleMedium();
        EXPECT_TRUE(sim.dispersiveOn) << c.mode;
        EXPECT_TRUE(sim.mediumTextShown) << c.mode;
        if (c.linesFit) {
            EXPECT_TRUE(mediumLineShows("Milieu dispersif. Coef", 0, c.helpTop)) << c.mode;
        }
        toggleMedium();
        EXPECT_FALSE(sim.dispersiveOn) << c.mode;
    }
}

TEST_F(Medium, CoefficientKeysStepWithinTheLimitsAndSnapToZero) {
    ASSERT_TRUE(typeKeys({')', '('}));   // the non-dispersive medium has no D to change
    EXPECT_EQ(sim.dispersionCoef, -1);
    toggleMedium();
    ASSERT_TRUE(typeKeys({')', ')', '('}));
    EXPECT_EQ(sim.dispersionCoef, -0.9375);
    const auto up = raiseDispersion, down = lowerDispersion;
    // One step is 0.0625, cut to [-10, 10], and a result close to 0 becomes exactly 0. From 0.09
    // down gives 0.0275, which snaps; from 0.1 down gives 0.0375, which does not; 9.99 up would be
    // 10.0525 and stops at 10.
    const struct {
        double from;
        void (*command)();
        double to;
    } cases[] = {
        {-1, up, -0.9375}, {-1, down, -1.0625}, {0.0625, down, 0}, {-0.05, up, 0}, {0.09, down, 0},
        {0.1, down, 0.0375}, {10, up, 10},      {9.99, up, 10},   {-10, down, -10}, {-9.99, down, -10},
    };
    for (const auto& c : cases) {
        sim.dispersionCoef = c.from;
        c.command();
        EXPECT_DOUBLE_EQ(sim.dispersionCoef, c.to) << c.from << (c.command == up ? " up" : " down");
    }
    sim.dispersionCoef = 0.0625;
    ASSERT_TRUE(typeKeys({'('}));
    EXPECT_TRUE(mediumLineShows("Milieu dispersif. Coef.dipersion=0.000.", 0));
}

TEST_F(Medium, TheMostNegativeCoefficientRaisesKToTheCutoff) {
    const struct {
        int show, subshow, plane;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {2, 3, 0}, {5, 0, 1}};
    for (const auto& c : cases) {
        enterShow(showAtIndex(c.show), c.subshow, c.plane);
        // D is still -10 from the previous case, so it must be put back for the steps to start
        // from -1.
        sim.dispersionCoef = -1;
        toggleMedium();
        for (int i = 0; i < 150; ++i) lowerDispersion();   // 144 steps from -1, then at the limit
        EXPECT_EQ(sim.dispersionCoef, -10) << c.show;
        // The 1e-15 lifts k about two representable doubles above the root, so that rounding
        // cannot make D/k² + 1 negative.
        EXPECT_EQ(sim.waveNumber, std::sqrt(10.0) + 1e-15) << c.show;
        EXPECT_EQ(sim.profilePhase, kPi / 4) << c.show;
        EXPECT_GE(sim.phaseSpeed, 0) << c.show;
        // The margin leaves a radicand of some 6e-16, so the speed is about 1e-7 and not exactly
        // 0.
        EXPECT_LT(sim.phaseSpeed, 1e-6) << c.show;   // omega is practically 0 at the cutoff
        toggleMedium();
    }
}

TEST_F(Medium, PhaseSpeedIsCOrTheDispersivePhaseSpeed) {
    // The first row shows that D is ignored outside the medium: the dispersive formula would give
    // 0 for D = -1 and k = 1. The fourth is 5·sqrt(1 - 0.75) = 2.5.
    const struct {
        int dispersive;
        double d, k, speed;
    } cases[] = {{0, -1, 1, 5}, {1, 0, 2, 5}, {1, 3, 1, 10}, {1, -0.75, 1, 2.5}, {1, 5, 0.5, 5 * std::sqrt(21.0)}};
    for (const auto& c : cases) {
        sim.dispersiveOn = c.dispersive;
        sim.dispersionCoef = c.d;
        sim.waveNumber = c.k;
        EXPECT_DOUBLE_EQ(mediumPhaseSpeed(), c.speed) << c.d;
    }
    // A frame recomputes it from the D and k in force.
    sim.dispersiveOn = false;
    toggleMedium();
    // D changes behind the commands' back while k stays at kStartK, so the speed from the toggle
    // is out of date until a frame runs. The frame must bring it to about 8.875.
    sim.dispersionCoef = 3;
    ASSERT_TRUE(runPasses(1));
    EXPECT_DOUBLE_EQ(sim.phaseSpeed, 5 * std::sqrt(3 / (kStartK * kStartK) + 1));
}

TEST_F(Medium, RestFrequencyOfEachWave) {
    // At start the dispersive k is that of a rest frequency of 0.5; the
    // non-dispersive k = 1.5·pi/4 gives k·c/(2 pi) = 0.9375; wave 3 has a
    // period of 10.  The four poles turn at half the frequency.
    const struct {
        int show, subshow, plane, dispersive;
        double frequency;
    } cases[] = {
        {0, 0, 0, 0, 0.5},  {2, 0, 0, 0, 0.5},  {3, 0, 0, 0, 0.9375}, {2, 3, 0, 0, 0.46875}, {3, 3, 0, 0, 0.46875},
        {2, 1, 0, 0, 0.9375}, {0, 0, 0, 1, 0.5}, {2, 0, 0, 1, 0.5},   {2, 3, 0, 1, 0.25},     {4, 3, 0, 1, 0.25},
        {2, 3, 1, 1, 0.5},
    };
    // The last row has the plane wave on in the four poles' subshow and expects the full 0.5: the
    // halving applies only without the plane wave.
    for (const auto& c : cases) {
        enterShow(showAtIndex(c.show), c.subshow, c.plane);
        sim.dispersiveOn = c.dispersive;
        // With the flag written directly, this call is what loads the k of the matching half;
        // without it the frequency would be computed from the other medium's k.
        applyWaveChoice(sim.currentWave, sim.componentMode, Redraw::Nothing);
        EXPECT_NEAR(restFrequency(), c.frequency, 1e-12) << c.show << "." << c.subshow << " " << c.dispersive;
    }
    enterShow(Show::Grid, 3);
    sim.dispersiveOn = false;
    toggleMedium();
    EXPECT_TRUE(mediumLineShows("Milieu dispersif. Coef.dipersion=-1.000. Fréquence du sytème au repos=0.250", 0));
}

TEST_F(Medium, LeavingTheMediumGivesTheHelpAreaBackOnce) {
    const int helpWidth = 635;   // the button columns end at 634 on this screen
    toggleMedium();
    EXPECT_FALSE(areaIs(sim.colours.veryDarkBlue, 0, kHelpTop, helpWidth, 3 * kLineHeight));
    toggleMedium();
    EXPECT_TRUE(PanelTest::showsText(gfx::screen(), gfx::toCodePage437(kHelpText[sim.helpTopLine]), 0, kHelpTop,
                                     sim.styles.mainText));
    EXPECT_FALSE(sim.mediumTextShown);

    // Later commands of the non-dispersive medium leave the help area alone.
    gfx::setContext(gfx::screen());
    // A marker pixel inside the help area: any redraw of that area by the commands below would
    // wipe it out.
    gfx::plot(10, kHelpTop + 2, sim.colours.yellow);
    chooseComponents(2);
    lowerWaveNumber();
    switchMediumOff();
    changeShow(Redraw::Screen, +1);
    EXPECT_EQ(screenPixel(10, kHelpTop + 2), sim.colours.yellow);
}

TEST_F(Medium, TheWideScreenNamesTheNonDispersiveMediumUnderTheWindow) {
    useScreenMode(3);
    EXPECT_TRUE(sideLineShows("Milieu non dispersif", 0));
    EXPECT_TRUE(sideLineShows("Fréquence du système au repos= 0.500", 1));   // c / period of wave 3

    toggleMedium();
    const int x = directionWindowPlace().x;
    // Both side lines must be erased up to the right edge of the screen, since the dispersive
    // texts go to the help area instead.
    EXPECT_TRUE(areaIs(sim.colours.veryDarkBlue, x, sideStripY(), sim.screenWidth - x, 2 * 10));
    EXPECT_TRUE(mediumLineShows("Milieu dispersif. Coef.dipersion=-1.000.", 0, kWideHelpTop));

    toggleMedium();
    // The frequency becomes 5 / (2 pi) = 0.796.
    ASSERT_TRUE(typeKeys({'4'}));   // a period of 2 pi
    EXPECT_TRUE(sideLineShows("Milieu non dispersif", 0));
    EXPECT_TRUE(sideLineShows("Fréquence du système au repos= 0.796", 1));
    goToShow(Show::Compression);
    // One press takes 5/720 off 0.9375, which leaves 0.9306, shown as 0.931.
    lowerWaveNumber();   // show 4: k·c / (2 pi), k = 1.5 pi/4 - pi/360
    EXPECT_TRUE(sideLineShows("Fréquence du système au repos= 0.931", 1));
}

TEST_F(Medium, CommandsThatNeedTheNonDispersiveMediumSwitchItOffFirst) {
    // Puts a right press at the centre of the current mode's own button, then sends the key that
    // rightClickCommand makes of it through dispatchKey, as a typed key would go.
    const auto rightClickOnActiveScreenButton = [] {
        const int b = kButtonScreenF1 + sim.screenMode;
        const PanelPoint p = buttonPosition(b);
        sim.lastEvent = gfx::Event{gfx::kRightPress, p.x + sim.ButtonPanel[b].width / 2,
                                   p.y + sim.ButtonPanel[b].height / 2, gfx::kRightButton, 0, 0, 0};
        sim.currentKey = dispatchKey(rightClickCommand());
    };
    // acted tells a command that switched the medium off and then did its own work from one that
    // stopped after switching it off. L has no further work, so it has nothing to prove.
    const struct {
        const char* name;
        std::function<void()> command;
        std::function<bool()> acted;
    } cases[] = {
        {"O", [] { typeKeys({'O'}); }, [] { return sim.subshow == 1; }},
        {"n", [] { typeKeys({'n'}); }, [] { return sim.planeWaveOn == true; }},
        {"F5 on its own screen", [] { typeKeys({key::kF5}); }, [] { return sim.show == Show::Compression; }},
        {"F4", [] { typeKeys({key::kF4}); }, [] { return sim.screenMode == 3; }},
        {"right click on F5", rightClickOnActiveScreenButton, [] { return sim.show == Show::LineCentral; }},
        {"i", [] { typeKeys({'i'}); }, [] { return sim.gridTime < 0.05; }},
        {"L", switchMediumOff, [] { return true; }},
    };
    for (const auto& c : cases) {
        // The commands change the screen mode, the show or the plane wave, so each case needs a
        // fresh start.
        restartProgram();
        goToShow(Show::Grid);
        // A value other than the starting -1, so that a command resetting D would be noticed.
        sim.dispersionCoef = -2;
        toggleMedium();
        ASSERT_TRUE(sim.dispersiveOn);
        c.command();
        EXPECT_FALSE(sim.dispersiveOn) << c.name;
        EXPECT_FALSE(sim.buttonState[kButtonMedium]) << c.name;
        EXPECT_FALSE(sim.mediumTextShown) << c.name;
        EXPECT_EQ(sim.dispersionCoef, -2) << c.name;
        EXPECT_TRUE(c.acted()) << c.name;
    }
}

TEST_F(Medium, TheDispersivePlaneWaveHasAConfigurationOfItsOwn) {
    goToShow(Show::Grid);
    ASSERT_TRUE(typeKeys({'n'}));
    const int cfg = configIndex(Show::Grid, kPlaneConfigSlot, 1);
    // Values written into the plane slot's dispersive half, so finding them in sim after the
    // toggle shows which slot was read. 1.5 lies above the cutoff 1 of D = -1 and is therefore not
    // raised.
    sim.configWaveNumber[cfg] = 1.5;
    sim.configAmplitude[cfg] = 0.8;
    sim.configOuterNode[cfg] = 3;
    toggleMedium();
    EXPECT_EQ(sim.waveNumber, 1.5);
    EXPECT_EQ(sim.waveAmplitude, 0.8);
    EXPECT_EQ(sim.halfPeriods, 3);
    // The plane wave's amplitude grows with k²: here 2.25 · 0.8 = 1.8 times baseAmplitudeY.
    EXPECT_DOUBLE_EQ(sim.planeAmplitudeY, 1.5 * 1.5 * sim.baseAmplitudeY * 0.8);

    lowerWaveNumber();   // remembered in the plane slot, and found there again
    const double k = 1.5 - kPi / 360;
    EXPECT_DOUBLE_EQ(sim.configWaveNumber[cfg], k);
    toggleMedium();
    EXPECT_TRUE(sim.planeWaveOn);
    toggleMedium();
    EXPECT_DOUBLE_EQ(sim.waveNumber, k);
}

TEST_F(Medium, LoweringKNeverLeavesOmegaSquaredNegative) {
    const double coefficients[] = {-10, -9.9375, -1, -0.0625, 0, 0.0625};
    const struct {
        int show, subshow, plane;
    } waves[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {2, 3, 0}, {4, 2, 0}, {5, 0, 1}};
    for (double d : coefficients) {
        for (const auto& w : waves) {
            enterShow(showAtIndex(w.show), w.subshow, w.plane);
            // Must precede the toggle, which derives the floor of k from the D it finds.
            sim.dispersionCoef = d;
            toggleMedium();
            lowerWaveNumberToTheFloor();
            EXPECT_EQ(sim.waveNumber, sim.targetWaveNumber) << d << " in " << w.show;
            EXPECT_GE(radicand(), 0) << d << " in " << w.show;
            EXPECT_TRUE(std::isfinite(sim.phaseSpeed)) << d << " in " << w.show;
            // Only a negative D has a cutoff. Even -0.0625 counts: its cutoff 0.25 is above the
            // ordinary floor 25·2π/798 = 0.197 of show 3.
            EXPECT_EQ(sim.profilePhase, d < 0 ? kPi / 4 : 0) << d << " in " << w.show;
            toggleMedium();
        }
    }
}

TEST_F(Medium, EveryCoefficientKeepsTheRootRealAtTheFloor) {
    // Configurations remembered with a k far below the cutoff of the D now in force.
    const Show shows[] = {Show::String, Show::Grid, Show::Compression};
    for (Show show : shows) {
        enterShow(show, 0, 0);
        sim.dispersiveOn = true;
        // Whole steps of 0.0625, a power of two, so D reaches -10, 0 and 10 exactly.
        for (int step = -160; step <= 160; ++step) {
            sim.dispersionCoef = step * 0.0625;
            // Written again for each D because lowerWaveNumber stores its k in the slot; otherwise
            // the next D would start from a k that was already raised. At D = -10, a k of 0.01
            // would give a radicand of -99999.
            sim.configWaveNumber[configIndex(show, 0, 1)] = 0.01;
            applyWaveChoice(sim.currentWave, sim.componentMode, Redraw::Nothing);
            lowerWaveNumber();
            EXPECT_GE(sim.waveNumber, sim.targetWaveNumber) << sim.dispersionCoef;
            EXPECT_GE(radicand(), 0) << sim.dispersionCoef << " in " << show;
            EXPECT_FALSE(std::isnan(sim.phaseSpeed)) << sim.dispersionCoef << " in " << show;
        }
    }
}

TEST_F(Medium, ReinitialisingGivesTheDispersiveConfigurationsTheSmallestRealK) {
    const int cfg = configIndex(Show::Oblique, 1, 1);
    // Taken before the reset, which must keep k²·amplitude: k² goes from 1.3948 to 10.3948, so the
    // amplitude has to shrink about 7.45 times.
    const double strength = kStartK * kStartK * sim.configAmplitude[cfg];
    sim.dispersionCoef = -10;
    ASSERT_TRUE(typeKeys({'i'}));
    // The first rest frequency 0.5, 1, ... with (2 pi s / c)² >= D is 0.5.
    const double k = std::sqrt(kPi * kPi / 25 + 10);
    EXPECT_DOUBLE_EQ(sim.configWaveNumber[cfg], k);
    EXPECT_DOUBLE_EQ(k * k * sim.configAmplitude[cfg], strength);
    EXPECT_DOUBLE_EQ(sim.configWaveNumber[configIndex(Show::String, 0, 1)], k);
    EXPECT_DOUBLE_EQ(sim.configWaveNumber[configIndex(Show::Oblique, 1, 0)], 1.5 * kPi / 4);   // the other half keeps its k

    // A rest frequency of 2 gives (0.8 pi)² = 6.32, less than 9, and no real k; 2.5 gives k² =
    // 0.8696, so k = 0.9325.
    sim.dispersionCoef = 9;   // a D that needs a rest frequency of 2.5: (pi)² >= 9
    ASSERT_TRUE(typeKeys({'i'}));
    EXPECT_DOUBLE_EQ(sim.configWaveNumber[cfg], std::sqrt(kPi * kPi - 9));
}
