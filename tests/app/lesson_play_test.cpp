// Playing a lesson: after the standard set-up its steps come in order with
// their counts and waits, a pause waits for the space bar, the space bar
// pauses and goes on elsewhere, A hands over to the automatic show, and
// the narration is drawn on the help area's first lines or in the title.
#include <string>

#include "lesson_fixture.h"
#include "panel/help.h"

namespace {

// The pixels of the narration's colour on a help line (0 the first) of the
// screen in force, in its left part, where no other text is that colour.
int narrationPixelsOnHelpLine(int line) {
    const int top = 3 * screenModeInfo(sim.screenMode).buttonHeight + sim.animHeight + 18 + 16 * line;
    gfx::setContext(gfx::screen());
    int count = 0;
    for (int y = top; y < top + 16; ++y)
        for (int x = 0; x < 400; ++x) count += gfx::pixel(x, y) == sim.colours.red;
    return count;
}

const std::string kLongNarration =
    "Les points fixes de l'onde avancent \u00E0 la vitesse v du syst\u00E8me, comme une particule, "
    "et sa longueur d'onde est raccourcie du facteur b.";

}  // namespace

TEST_F(LessonTest, TheStepsComeAfterTheSetUpWithTheirCountsAndWaits) {
    play("D x3 /2\nd\n");
    finishSetup();
    const double start = sim.timeStepSetting;
    passAndTick();
    passAndTick();
    passAndTick();
    EXPECT_GT(sim.timeStepSetting, start);
    const double afterThree = sim.timeStepSetting;
    playFor(1.5);   // within the wait of 2 s
    EXPECT_EQ(sim.timeStepSetting, afterThree);
    EXPECT_TRUE(sim.lessonRunning);
    playFor(1);
    EXPECT_LT(sim.timeStepSetting, afterThree);
}

TEST_F(LessonTest, APauseWaitsForTheSpaceBarAndSaysSo) {
    play("say Regardez les horloges.\npause\nD\n");
    finishSetup();
    const double start = sim.timeStepSetting;
    playFor(30);
    EXPECT_TRUE(sim.lessonPaused);
    EXPECT_EQ(narrationShown(), "Regardez les horloges. (space: go on)");
    EXPECT_EQ(sim.timeStepSetting, start);
    typeKey(key::kSpace);
    EXPECT_EQ(narrationShown(), "Regardez les horloges.");
    playFor(2);
    EXPECT_GT(sim.timeStepSetting, start);
}

TEST_F(LessonTest, TheSpaceBarElsewherePausesTheLessonAndGoesOn) {
    play("D /1\nD\n");
    finishSetup();
    passAndTick();
    const double afterFirst = sim.timeStepSetting;
    typeKey(key::kSpace);
    EXPECT_TRUE(sim.lessonPaused);
    EXPECT_EQ(narrationShown(), "(space: go on)");
    playFor(20);
    EXPECT_EQ(sim.timeStepSetting, afterFirst);
    typeKey(key::kSpace);
    EXPECT_FALSE(sim.lessonPaused);
    playFor(2);
    EXPECT_GT(sim.timeStepSetting, afterFirst);
}

TEST_F(LessonTest, TheUsersKeysRunBetweenTheSteps) {
    play("say Un.\nD /60\n");
    finishSetup();
    playFor(1);
    const double before = sim.timeStepSetting;
    typeKey('D');
    EXPECT_GT(sim.timeStepSetting, before);
    EXPECT_TRUE(sim.lessonRunning);
}

TEST_F(LessonTest, AStartsTheAutomaticShowAndTheLessonEnds) {
    play("say Un.\nD /60\nD\n");
    playFor(1);
    typeKey('A');
    passAndTick();
    EXPECT_TRUE(sim.demoRunning);
    EXPECT_FALSE(sim.lessonRunning);
    EXPECT_EQ(narrationShown(), "");
}

TEST_F(LessonTest, AtTheEndTheNarrationSaysSoAndTheProgramStaysInteractive) {
    play("say Un.\nD\n");
    playFor(10);
    EXPECT_FALSE(sim.lessonRunning);
    EXPECT_EQ(narrationShown(), "Fin de la le\u00E7on.");
    EXPECT_GT(narrationPixelsOnHelpLine(0), 0);
    const double before = sim.timeStepSetting;
    typeKey('D');
    EXPECT_GT(sim.timeStepSetting, before);
}

TEST_F(LessonTest, TheNarrationIsOnTheHelpLinesOrInTheTitle) {
    const struct {
        const char* screenKey;
        bool helpArea;
    } cases[] = {{"F1", false}, {"F2", false}, {"F3", true}, {"F4", true}, {"F5", true}};
    for (const auto& c : cases) {
        resetProgram();
        gfx::memory::reset();
        play(std::string(c.screenKey) + "\nsay Court.\npause\nsay " + kLongNarration + "\npause\n");
        playFor(30);
        ASSERT_TRUE(sim.lessonPaused) << c.screenKey;
        if (c.helpArea) {
            EXPECT_GT(narrationPixelsOnHelpLine(0), 0) << c.screenKey;
            EXPECT_EQ(narrationPixelsOnHelpLine(1), 0) << c.screenKey;
            EXPECT_EQ(gfx::memory::windowTitle(), screenModeInfo(sim.screenMode).title) << c.screenKey;
        } else {
            EXPECT_EQ(gfx::memory::windowTitle(), "Court. (space: go on)") << c.screenKey;
        }
        typeKey(key::kSpace);
        playFor(30);
        if (c.helpArea) {
            EXPECT_GT(narrationPixelsOnHelpLine(1), 0) << c.screenKey << ": the long narration wraps";
        } else {
            EXPECT_EQ(gfx::memory::windowTitle(), kLongNarration + " (space: go on)") << c.screenKey;
        }
        typeKey(key::kSpace);
        playFor(30);
        ASSERT_FALSE(sim.lessonRunning);
        if (!c.helpArea) {
            EXPECT_EQ(gfx::memory::windowTitle(), "Fin de la le\u00E7on.") << c.screenKey;
        }
    }
}
