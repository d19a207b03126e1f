// The example lessons: each reads, plays to its end with the space bar at
// every pause, and leaves the readouts the lesson means: the selected
// system's v and b, dt, and the show.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "lesson_fixture.h"
#include "panel/panel.h"

namespace {

struct ExampleCase {
    const char* file;
    Show show;
    const char* velocity;       // v of the selected system's readout
    const char* contraction;    // its b
    const char* timeStep;       // dt
    bool dispersive;
};

const ExampleCase kExamples[] = {
    {"onde-en-mouvement.txt", Show::String, "0.7932", "0.9873", ".0100", false},
    {"horloges.txt", Show::Grid, "1.5475", "0.9508", ".0300", false},
    {"plan.txt", Show::Grey, "1.8997", "0.9250", ".0300", false},
    {"milieu-dispersif.txt", Show::Grid, "1.5475", "0.9508", ".0300", true},
};

std::string lessonText(const char* file) {
    std::ifstream in(std::string(KALVOREN_LESSONS) + "/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(LessonTest, EachExamplePlaysToItsEndWithTheReadoutsItMeans) {
    for (const ExampleCase& c : kExamples) {
        resetProgram();
        gfx::memory::reset();
        holdElapsedClock(nowMicros);
        const std::string text = lessonText(c.file);
        ASSERT_FALSE(text.empty()) << c.file;
        play(text);
        for (int i = 0; i < 100 && sim.lessonRunning; ++i) {
            playFor(600);
            if (sim.lessonPaused) typeKey(key::kSpace);
        }
        ASSERT_FALSE(sim.lessonRunning) << c.file;
        const WaveSystem& s = sim.systems[sim.selectedSystem == 0 ? 0 : 1];
        const double v = isLineShow(sim) ? s.line.velocity : s.plane.speed;
        const double b = isLineShow(sim) ? s.line.contraction : s.plane.planeContraction;
        EXPECT_EQ(sim.show, c.show) << c.file;
        EXPECT_EQ(velocityReadoutText(v), c.velocity) << c.file;
        EXPECT_EQ(velocityReadoutText(b), c.contraction) << c.file;
        EXPECT_EQ(timeStepReadoutText(sim.timeStepSetting), c.timeStep) << c.file;
        EXPECT_EQ(sim.dispersiveOn, c.dispersive) << c.file;
        EXPECT_NEAR(b, std::sqrt(1 - v * v / (sim.waveSpeed * sim.waveSpeed)), 1e-9) << c.file << ": b = sqrt(1 - v²/c²)";
    }
}
