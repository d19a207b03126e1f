// The automatic show started the real way, on a calendar clock the tests
// advance by hand: its steps in order, its waits, its stop by the space bar
// into the standard set-up, and A.
#include <cmath>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "app/automatic_show.h"
#include "app/demo_script.h"
#include "app_fixture.h"
#include "panel/help.h"

namespace {

constexpr std::time_t kStartSeconds = 1700000000;

class AutomaticShow : public ProgramTest {
protected:
    std::time_t now = kStartSeconds;

    void SetUp() override {
        ProgramTest::SetUp();
        holdCalendarClock(now);
        startProgram();
    }

    void advanceCalendar(int seconds) {
        now += seconds;
        holdCalendarClock(now);
    }

    // Passes until the set-up script is over, at most a few more than its 580 keys.
    static void finishSetup() {
        for (int i = 0; i < 700 && sim.setupRunning; ++i) ASSERT_TRUE(runPass());
        ASSERT_FALSE(sim.setupRunning);
    }

    static void pressSpaceAndFinishSetup() {
        gfx::memory::injectKey(codeOf(key::kSpace));
        ASSERT_TRUE(runPass());
        ASSERT_FALSE(sim.demoRunning);
        finishSetup();
    }

    // Passes of the show, one calendar second after each, until `step` is next.
    void runShowUntilStep(int step) {
        for (int i = 0; i < 20000 && sim.demoIndex != step; ++i) {
            ASSERT_TRUE(runPass());
            if (!sim.demoStepDue) advanceCalendar(1);
        }
        ASSERT_EQ(sim.demoIndex, step);
    }

    // What the standard set-up decides: the show and its wave, the systems,
    // the clocks, the timing, and every highlight of the panel.
    static std::map<std::string, double> standardState() {
        std::map<std::string, double> s = {
            {"show", static_cast<int>(sim.show)},
            {"subshow", sim.subshow},
            {"planeWaveOn", sim.planeWaveOn},
            {"dispersiveOn", sim.dispersiveOn},
            {"currentWave", sim.currentWave},
            {"setOffset", sim.setOffset},
            {"componentMode", sim.componentMode},
            {"thirdSystemOn", sim.thirdSystemOn},
            {"selectedSystem", sim.selectedSystem},
            {"halfPeriods", sim.halfPeriods},
            {"outerNode", sim.outerNode},
            {"innerNode", sim.innerNode},
            {"innerHalfPeriods", sim.innerHalfPeriods},
            {"clockCount", sim.clockCount},
            {"spaceClockCount", sim.spaceClockCount},
            {"axesShown", sim.axesShown},
            {"followOn", sim.followOn},
            {"markOffset", sim.markOffset},
            {"crossX", sim.crossX},
            {"crossY", sim.crossY},
            {"timeStep", sim.timeStep},
            {"dly", sim.dly},
            {"screenMode", sim.screenMode},
            {"background", sim.background},
            {"accelMode", sim.accelMode},
        };
        for (int i = 0; i < 3; ++i) {
            const char prefix[] = {'S', static_cast<char>('0' + i), '.', '\0'};
            const std::string n = prefix;
            s[n + "button"] = sim.systemButton[i];
            s[n + "visible"] = sim.systems[i].visible;
            s[n + "velocity"] = sim.systems[i].line.velocity;
            s[n + "speed"] = sim.systems[i].plane.speed;
            s[n + "accelAngle"] = sim.systems[i].plane.accelAngle;
        }
        for (int b = 0; b < kButtonCount; ++b) s["button " + std::to_string(b)] = sim.buttonState[b];
        return s;
    }

    // The standard state as a stop on the first pass gives it.
    static std::map<std::string, double> standardStateFromStartUp() {
        restartTheRealWay();
        pressSpaceAndFinishSetup();
        return standardState();
    }

    static void restartTheRealWay() {
        resetProgram();
        gfx::memory::reset();
        holdCalendarClock(kStartSeconds);
        startProgram();
    }

    static bool readoutsAreFinite() {
        bool finite = std::isfinite(sim.gridTime) && std::isfinite(sim.markOffset) && std::isfinite(sim.crossX) &&
                      std::isfinite(sim.crossY) && std::isfinite(sim.waveNumber) &&
                      std::isfinite(sim.waveAmplitude) && std::isfinite(sim.phaseSpeed) &&
                      std::isfinite(sim.timeStepSetting);
        for (const WaveSystem& s : sim.systems)
            finite = finite && std::isfinite(s.line.velocity) && std::isfinite(s.line.contraction) &&
                     std::isfinite(s.plane.speed) && std::isfinite(s.plane.planeContraction);
        return finite;
    }
};

// The entries where two states differ, as "name: got / expected".
std::vector<std::string> differences(const std::map<std::string, double>& got,
                                     const std::map<std::string, double>& expected) {
    std::vector<std::string> d;
    for (const auto& [name, value] : expected)
        if (got.at(name) != value)
            d.push_back(name + ": " + std::to_string(got.at(name)) + " / " + std::to_string(value));
    return d;
}

// The steps after `from` that are not passed over, in the order played.
std::vector<int> playedStepsFrom(int from) {
    std::vector<int> steps;
    for (int k = 0; k < kDemoLength; ++k) {
        const int i = (from + k) % kDemoLength;
        if (kDemoScript[i].count > 0) steps.push_back(i);
    }
    return steps;
}

}  // namespace

TEST_F(AutomaticShow, IsRunningAtStartWithItsBannerAndBeginsWithStep218OnTheFirstPass) {
    EXPECT_TRUE(sim.demoRunning);
    EXPECT_TRUE(sim.demoStepDue);
    EXPECT_EQ(sim.demoIndex, 218);
    EXPECT_EQ(sim.demoStepStart, kStartSeconds);
    EXPECT_EQ(sim.demoWait, 0);
    toggleWaveGroup();   // N hands over to F only with the second group shown
    ASSERT_EQ(sim.setOffset, 12);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(sim.setOffset, 0) << "step 218 (N) took the first group back";
    EXPECT_EQ(sim.demoIndex, 219);
    EXPECT_FALSE(sim.demoStepDue);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(sim.demoIndex, 220) << "a wait of 0 lets the next step come on the next pass";
}

// A whole cycle, from step 218 round to 217: each step issues its key on
// `count` consecutive passes at dly 0, waits its whole seconds on the
// calendar clock, and the readouts stay finite all along.
TEST_F(AutomaticShow, PlaysAWholeCycleInOrderWithItsCountsAndWaits) {
    sim.savedDly = 3;   // the user's delay, which the repetitions suspend
    const std::vector<int> expected = playedStepsFrom(kDemoStartStep);
    std::vector<int> played;
    std::map<int, int> keysIssued;
    int waitedSince = -1;        // the last step that finished with a wait, -1 none
    std::time_t finishedAt = 0;
    for (int pass = 0; pass < 20000 && played.size() < expected.size(); ++pass) {
        const int index = sim.demoIndex, repeat = sim.demoRepeat;
        const bool due = sim.demoStepDue;
        ASSERT_TRUE(runPass()) << "pass " << pass;
        ASSERT_TRUE(readoutsAreFinite()) << "after step " << index;
        const bool issued = sim.demoRepeat != repeat || sim.demoIndex != index;
        if (!issued) {
            ASSERT_FALSE(due) << "a due step was not issued";
            advanceCalendar(1);
            continue;
        }
        int step = index;
        while (kDemoScript[step].count <= 0) step = (step + 1) % kDemoLength;
        if (waitedSince >= 0 && keysIssued[step] == 0) {
            EXPECT_EQ(now - finishedAt, kDemoScript[waitedSince].waitSeconds) << "wait of step " << waitedSince;
            waitedSince = -1;
        }
        keysIssued[step] += 1;
        if (sim.demoRepeat != 0) {
            EXPECT_EQ(sim.dly, 0) << "step " << step << " repeats at full speed";
            continue;
        }
        played.push_back(step);
        EXPECT_EQ(keysIssued[step], kDemoScript[step].count) << "step " << step;
        EXPECT_EQ(sim.dly, 3) << "the user's delay is back after step " << step;
        if (kDemoScript[step].waitSeconds > 0) {
            waitedSince = step;
            finishedAt = now;
        }
        keysIssued[step] = 0;
    }
    EXPECT_EQ(played, expected);
    EXPECT_EQ(sim.demoIndex, kDemoStartStep) << "step numbers wrap at 434";
    EXPECT_TRUE(sim.demoRunning);
}

TEST_F(AutomaticShow, ItsRepeatedKeysAreNotPacedAndTheLargeScreenComesAfterItsWaits) {
    // In the window each paced frame lasts a display interval: a step of
    // 200 presses paced so would take over 3 s.  Only the passes that wait
    // or issue a step's last key are paced.
    long long pacedRepeats = 0, pacedOthers = 0, others = 0;
    for (int pass = 0; pass < 20000 && sim.screenMode != kScreenF4; ++pass) {
        const bool repeating = demoRepeating();
        const long long before = gfx::memory::displayIntervals();
        ASSERT_TRUE(runPass());
        const long long paced = gfx::memory::displayIntervals() - before;
        if (repeating) {
            pacedRepeats += paced;
        } else {
            pacedOthers += paced;
            ++others;
        }
        if (std::difftime(now, sim.demoStepStart) < sim.demoWait) advanceCalendar(1);
    }
    EXPECT_EQ(sim.screenMode, kScreenF4);
    EXPECT_EQ(sim.demoIndex, 433) << "the large screen is step 432's";
    EXPECT_EQ(pacedRepeats, 0);
    EXPECT_EQ(pacedOthers, others);
    EXPECT_NEAR(static_cast<double>(now - kStartSeconds), 487, 10) << "the calendar waits from start";
}

TEST_F(AutomaticShow, OtherKeysRunDuringTheShowAndTheShowGoesOn) {
    runShowUntilStep(236);   // P/3 waits three seconds
    ASSERT_TRUE(runPass());
    const int dlyBefore = sim.dly;
    gfx::memory::injectKey('W');
    ASSERT_TRUE(runPass());
    EXPECT_EQ(sim.dly, dlyBefore + 1);
    EXPECT_TRUE(sim.demoRunning);
    runShowUntilStep(240);
}

// A key typed when a step is due is run as usual, and the step follows on
// the next pass: right after A (step 0 due), Esc then y still ends the
// program, and a W typed during a count still raises the delay.
TEST_F(AutomaticShow, AUsersKeyIsNotLostToADueStep) {
    runShowUntilStep(225);
    gfx::memory::injectKey('A');
    ASSERT_TRUE(runPass());
    ASSERT_TRUE(sim.demoStepDue);
    gfx::memory::injectKey(codeOf(key::kEsc));
    gfx::memory::injectKey('y');
    EXPECT_FALSE(runPass()) << "Esc and y end the program";

    restartTheRealWay();
    runShowUntilStep(225);
    gfx::memory::injectKey('A');
    ASSERT_TRUE(runPass());
    const int index = sim.demoIndex, saved = sim.savedDly;
    gfx::memory::injectKey('W');
    ASSERT_TRUE(runPass());
    EXPECT_EQ(sim.savedDly, saved + 1) << "W was run";
    EXPECT_EQ(sim.demoIndex, index) << "the step waited";
    ASSERT_TRUE(runPass());
    EXPECT_EQ(sim.demoIndex, index + 1) << "and came on the next pass";
}

// Wherever the show is stopped, the set-up ends in the same standard state.
TEST_F(AutomaticShow, EveryStopEndsInTheSameStandardState) {
    const std::map<std::string, double> standard = standardStateFromStartUp();

    struct Stop {
        const char* where;
        int step;      // run the show until this step is next
        int passes;    // then this many passes more
        bool afterA;   // A first, and the stop on the next pass
    };
    const Stop stops[] = {
        {"during a count of Up", 232, 20, false},
        {"during the wait of P", 236, 2, false},
        {"with S2 and the second group", 245, 0, false},
        {"right after A", 230, 0, true},
        {"during the first steps after A", 230, 0, true},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.where);
        restartTheRealWay();
        now = kStartSeconds;
        runShowUntilStep(s.step);
        for (int i = 0; i < s.passes; ++i) ASSERT_TRUE(runPass());
        if (s.afterA) {
            gfx::memory::injectKey('A');
            ASSERT_TRUE(runPass());
            EXPECT_EQ(sim.demoIndex, 0);
            if (std::string(s.where) != "right after A") runShowUntilStep(20);
        }
        pressSpaceAndFinishSetup();
        EXPECT_EQ(differences(standardState(), standard), std::vector<std::string>{});
    }
}

TEST_F(AutomaticShow, ASecondStopAfterAEndsInTheSameStandardState) {
    pressSpaceAndFinishSetup();
    const std::map<std::string, double> standard = standardState();
    gfx::memory::injectKey('A');
    ASSERT_TRUE(runPass());
    EXPECT_TRUE(sim.demoRunning);
    runShowUntilStep(40);
    pressSpaceAndFinishSetup();
    EXPECT_EQ(differences(standardState(), standard), std::vector<std::string>{});
}

TEST_F(AutomaticShow, TheSpaceBarStopsAtOnceDuringAWait) {
    runShowUntilStep(236);
    ASSERT_TRUE(runPass());                 // P: three seconds of wait begin
    ASSERT_EQ(sim.demoIndex, 237);
    ASSERT_EQ(sim.demoWait, 3);
    gfx::memory::injectKey(codeOf(key::kSpace));
    ASSERT_TRUE(runPass());
    EXPECT_FALSE(sim.demoRunning);
    EXPECT_TRUE(sim.setupRunning);
    EXPECT_EQ(sim.setupPos, 1) << "the first set-up key runs in the same pass";
    int passes = 1;
    while (sim.setupRunning && passes < 700) {
        ASSERT_TRUE(runPass());
        ++passes;
    }
    EXPECT_EQ(passes, 580) << "one set-up key per pass";
    EXPECT_EQ(sim.dly, sim.savedDly);
}

TEST_F(AutomaticShow, TheSetupMessageIsYellowAtTheTopAndStaysUntilTheFirstFrame) {
    gfx::memory::injectKey(codeOf(key::kSpace));
    ASSERT_TRUE(runPass());
    auto yellowInMessageBand = [] {
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 400 - 152; x < 400 + 152; ++x) n += gfx::pixel(x, y) == sim.colours.yellow;
        return n;
    };
    EXPECT_GT(yellowInMessageBand(), 100);
    EXPECT_EQ(gfx::pixel(400 - 152 - 1, 8), gfx::pixel(400 - 152 - 2, 8)) << "nothing left of the message";
    finishSetup();
    EXPECT_GT(yellowInMessageBand(), 100) << "no frame during the set-up";
    ASSERT_TRUE(runPass());
    EXPECT_EQ(yellowInMessageBand(), 0) << "the first frame covers it";
}

TEST_F(AutomaticShow, AStartsAgainFromStepZeroAlsoWhileRunning) {
    runShowUntilStep(225);
    gfx::memory::injectKey('A');
    ASSERT_TRUE(runPass());
    EXPECT_TRUE(sim.demoRunning);
    EXPECT_EQ(sim.demoIndex, 0);
    EXPECT_TRUE(sim.demoStepDue);
    EXPECT_EQ(sim.demoStepStart, now);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(sim.demoIndex, 1) << "step 0 (p) on the next pass";
}

// The small screen has no readouts, but the scripts still show their delay.
TEST_F(AutomaticShow, DrawsTheDelayReadoutOnTheSmallScreenToo) {
    sim.screenMode = 0;
    setupScreen(0);
    runShowUntilStep(232);   // Up×51
    gfx::Context* before = gfx::createContext(800, 200);
    gfx::blockCopy(before, 0, 0, gfx::screen(), 0, 165, 319, 199);
    ASSERT_TRUE(runPass());
    ASSERT_EQ(sim.dly, 0);
    bool changed = false;
    for (int y = 165; y < 200 && !changed; ++y)
        for (int x = 0; x < 320 && !changed; ++x) {
            gfx::setContext(before);
            const gfx::Colour was = gfx::pixel(x, y - 165);
            gfx::setContext(gfx::screen());
            changed = gfx::pixel(x, y) != was;
        }
    gfx::setContext(gfx::screen());
    gfx::destroyContext(before);
    EXPECT_TRUE(changed) << "the dly readout went from 1 to 0 under the panel";
}

TEST_F(AutomaticShow, TheScriptCommandsIAndLReachTheirShows) {
    pressSpaceAndFinishSetup();
    gfx::memory::injectKey('L');
    ASSERT_TRUE(runPass());
    EXPECT_EQ(sim.show, Show::Compression) << "the standard show 3, then L: show 4";
    sim.dispersiveOn = true;   // as the medium key leaves it
    toggleButton(64);
    gfx::memory::injectKey('L');
    ASSERT_TRUE(runPass());
    EXPECT_EQ(sim.show, Show::Oblique);
    EXPECT_FALSE(sim.dispersiveOn) << "L leaves the dispersive medium";
    EXPECT_FALSE(sim.buttonState[64]);
    sim.subshow = 2;
    gfx::memory::injectKey('I');
    ASSERT_TRUE(runPass());
    EXPECT_EQ(sim.show, Show::String);
    EXPECT_EQ(sim.subshow, 0);
    EXPECT_EQ(sim.nodeRow, 0);
}
