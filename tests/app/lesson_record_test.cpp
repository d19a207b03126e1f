// Recording a lesson: what the user types and clicks is written a step a
// line as it happens, and the file played back gives the same frame.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "lesson_fixture.h"
#include "panel/panel.h"

namespace {

uint64_t frameHash() {
    gfx::setContext(sim.offscreen);
    uint64_t h = 0xcbf29ce484222325ull;
    for (int y = 0; y < sim.animHeight; ++y)
        for (int x = 0; x < sim.screenWidth; ++x) h = (h ^ static_cast<uint8_t>(gfx::pixel(x, y))) * 0x100000001b3ull;
    gfx::setContext(gfx::screen());
    return h;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void clickButton(int button) {
    const PanelPoint p = buttonPosition(button);
    const Button& b = sim.ButtonPanel[button];
    gfx::memory::injectMouse(gfx::kLeftPress, p.x + b.width / 2, p.y + b.height / 2, gfx::kLeftButton);
    gfx::memory::injectMouse(gfx::kLeftRelease, p.x + b.width / 2, p.y + b.height / 2, 0);
}

}  // namespace

class LessonRecording : public LessonTest {
protected:
    std::string path = ::testing::TempDir() + "kalvoren_recorded_lesson.txt";
    void SetUp() override {
        LessonTest::SetUp();
        std::remove(path.c_str());
    }
    void TearDown() override {
        std::remove(path.c_str());
        LessonTest::TearDown();
    }

    // The keys a user gives in the standard state: time frozen and set to
    // 0 first, so that the frame depends on the keys alone; a key held
    // (Up, three in a row), a pause of 1.5 s, a click on a wave's button,
    // the show changed, Esc and its no.
    void actTheUser() {
        finishSetup();
        for (KeyCode k : {KeyCode{'p'}, KeyCode{'o'}}) typeKey(k);
        for (int i = 0; i < 3; ++i) {
            gfx::memory::injectKey(codeOf(key::kUp));
            ASSERT_TRUE(runPass());   // within the same tenth of a second
        }
        advanceClock(1.5);
        clickButton(kButtonWave5);
        passAndTick();
        passAndTick();
        typeKey('L');
        typeKey(key::kRight);
        advanceClock(0.04);
        typeKey('#');
    }
};

TEST_F(LessonRecording, EachStepIsWrittenAsItHappensAndPlaysBackToTheSameFrame) {
    std::FILE* file = std::fopen(path.c_str(), "wx");
    ASSERT_NE(file, nullptr);
    startProgram();
    beginRecording(file);
    actTheUser();
    EXPECT_EQ(fileText(path), "p /0.1\no /0.1\nUp x3 /1.5\n5 /0.2\nL /0.1\nRight /0.1\ncode 35\n");
    passAndTick();
    const uint64_t recorded = frameHash();
    const Show show = sim.show;
    const int wave = sim.currentWave;
    const double velocity = sim.systems[1].plane.speed;
    std::fclose(file);

    resetProgram();
    gfx::memory::reset();
    play(fileText(path));
    playFor(60);
    ASSERT_FALSE(sim.lessonRunning);
    passAndTick();
    EXPECT_EQ(sim.show, show);
    EXPECT_EQ(sim.currentWave, wave);
    EXPECT_EQ(sim.systems[1].plane.speed, velocity);
    EXPECT_EQ(frameHash(), recorded);
}
