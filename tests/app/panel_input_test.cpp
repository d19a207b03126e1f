#include "app/automatic_show.h"
#include "app_fixture.h"
#include "panel/panel.h"

namespace {

// A point well inside button i.
gfx::Event at(int i, int flags, int buttons) {
    const PanelPoint p = buttonPosition(i);
    const Button& b = sim.ButtonPanel[i];
    return gfx::Event{flags, p.x + b.width / 2, p.y + b.height / 2, buttons, 0, 0, 0};
}

gfx::Event offEveryButton(int flags, int buttons) { return gfx::Event{flags, 795, 595, buttons, 0, 0, 0}; }

KeyCode readWith(const gfx::Event& e) {
    sim.lastEvent = e;
    return readPanel(kButtonWave0, sim.lastPanelButton);
}

}  // namespace

class PanelInput : public AppTest {
protected:
    void TearDown() override { releaseElapsedClock(); }
};

TEST_F(PanelInput, AReleaseButtonActsOnTheReleaseOverItself) {
    EXPECT_EQ(readWith(at(kButtonMoreExtent, gfx::kLeftPress, gfx::kLeftButton)), key::kNone);
    EXPECT_TRUE(sim.buttonState[kButtonMoreExtent]);   // looks pressed while held
    EXPECT_EQ(readWith(at(kButtonMoreExtent, gfx::kMotion, gfx::kLeftButton)), key::kNone);
    EXPECT_EQ(readWith(at(kButtonMoreExtent, gfx::kLeftRelease, 0)), '+');
    EXPECT_FALSE(sim.buttonState[kButtonMoreExtent]);
    EXPECT_EQ(sim.capturedButton, -1);

    // Pressed, moved off, released: nothing, and the released look again.
    EXPECT_EQ(readWith(at(kButtonMoreExtent, gfx::kLeftPress, gfx::kLeftButton)), key::kNone);
    EXPECT_EQ(readWith(offEveryButton(gfx::kMotion, gfx::kLeftButton)), key::kNone);
    EXPECT_FALSE(sim.buttonState[kButtonMoreExtent]);
    EXPECT_EQ(readWith(at(kButtonMoreExtent, gfx::kLeftRelease, 0)), key::kNone);
    EXPECT_FALSE(sim.buttonState[kButtonMoreExtent]);
}

TEST_F(PanelInput, ARepeatButtonRepeatsAfterHalfASecondThenEvery25Ms) {
    const struct {
        int64_t atMicros;
        KeyCode expected;
    } holding[] = {
        {1000000, 'W'},   // the press
        {1499000, key::kNone}, {1500000, 'W'}, {1524000, key::kNone}, {1525000, 'W'}, {1550000, 'W'}, {1550000, key::kNone},
    };
    bool first = true;
    for (const auto& k : holding) {
        holdElapsedClock(k.atMicros);
        const int flags = first ? gfx::kLeftPress : gfx::kMotion;
        EXPECT_EQ(readWith(at(kButtonMoreDelay, flags, gfx::kLeftButton)), k.expected) << k.atMicros;
        first = false;
    }
    EXPECT_TRUE(sim.buttonState[kButtonMoreDelay]);
    // Leaving the button stops the repeats and releases its look.
    holdElapsedClock(2000000);
    EXPECT_EQ(readWith(offEveryButton(gfx::kMotion, gfx::kLeftButton)), key::kNone);
    EXPECT_FALSE(sim.buttonState[kButtonMoreDelay]);
    EXPECT_EQ(readWith(at(kButtonMoreDelay, gfx::kMotion, gfx::kLeftButton)), key::kNone);
}

TEST_F(PanelInput, APlainButtonGivesItsKeyOnThePressOnly) {
    EXPECT_EQ(readWith(at(kButtonWave3, gfx::kLeftPress, gfx::kLeftButton)), '3');
    EXPECT_EQ(readWith(at(kButtonWave3, gfx::kMotion, gfx::kLeftButton)), key::kNone);
    EXPECT_EQ(readWith(at(kButtonWave3, gfx::kLeftRelease, 0)), key::kNone);
    // A press outside every button, then held over one: nothing.
    EXPECT_EQ(readWith(offEveryButton(gfx::kLeftPress, gfx::kLeftButton)), key::kNone);
    EXPECT_EQ(readWith(at(kButtonWave3, gfx::kMotion, gfx::kLeftButton)), key::kNone);
}

TEST_F(PanelInput, TheThirdSystemsButtonsAnswerOnlyWhileItTakesPart) {
    for (int i = 72; i <= 75; ++i) EXPECT_EQ(readWith(at(i, gfx::kLeftPress, gfx::kLeftButton)), key::kNone) << i;
}

TEST_F(PanelInput, AClickOnPlusWThroughTheLoopRaisesTheDelay) {
    const int dly = sim.dly;
    const gfx::Event press = at(kButtonMoreDelay, gfx::kLeftPress, gfx::kLeftButton);
    gfx::memory::injectMouse(press.flags, press.x, press.y, press.buttons);
    gfx::memory::injectMouse(gfx::kLeftRelease, press.x, press.y, 0);
    runPasses(2);
    EXPECT_EQ(sim.dly, dly + 1);
}

TEST_F(PanelInput, AClickAndAKeyAfterAThousandMotionsActWithinAFewPasses) {
    const int dly = sim.dly;
    for (int i = 0; i < 1000; ++i) gfx::memory::injectMouse(gfx::kMotion, 100 + i % 300, 50 + i % 200, 0);
    const gfx::Event press = at(kButtonMoreDelay, gfx::kLeftPress, gfx::kLeftButton);
    gfx::memory::injectMouse(press.flags, press.x, press.y, press.buttons);
    gfx::memory::injectMouse(gfx::kLeftRelease, press.x, press.y, 0);
    gfx::memory::injectKey('p');
    EXPECT_EQ(gfx::memory::queuedEvents(), 4);   // the motions are one
    runPasses(4);
    EXPECT_EQ(sim.dly, dly + 1);
    EXPECT_EQ(sim.timeStep, 0.0);
}

TEST_F(PanelInput, RightClicksMarkTheCurrentWaveAndGiveTheirCodes) {
    auto rightClick = [](int button) {
        sim.lastEvent = at(button, gfx::kRightPress, gfx::kRightButton);
        const KeyCode command = rightClickCommand();
        return command != key::kNone ? command : rightClickKey(key::kNone);
    };
    auto runRightClick = [&](int button) { sim.currentKey = dispatchKey(rightClick(button)); };
    runRightClick(kButtonWave3);
    EXPECT_EQ(sim.markedWave, 3);
    EXPECT_TRUE(sim.buttonState[kButtonWave3]);
    runRightClick(kButtonWave3);
    EXPECT_EQ(sim.markedWave, -1);
    runRightClick(5);   // another wave: not tested at all
    EXPECT_EQ(sim.markedWave, -1);
    // The pass's key stays where the right click has no key of its own.
    EXPECT_EQ(rightClickKey('W'), 'W');
    const struct {
        int button;
        KeyCode code;
    } codes[] = {{kButtonWave3, key::kMarkWave}, {5, key::kNone}, {kButtonHideFirst, ','}, {58, ';'}, {kButtonMoreExtent, '!'},
                 {28, '_'}, {kButtonMoreDelay, key::kNone}, {kButtonScreenF1 + 4, key::kPreviousShow},
                 {kButtonScreenF1 + 3, key::kNone}};
    for (const auto& k : codes) EXPECT_EQ(codeOf(rightClick(k.button)), codeOf(k.code)) << k.button;
    // On the active F button the previous show; on another F button nothing.
    runRightClick(kButtonScreenF1 + 3);
    EXPECT_EQ(sim.show, Show::String);
    runRightClick(kButtonScreenF1 + 4);
    EXPECT_EQ(sim.show, Show::Grey);
    EXPECT_EQ(sim.screenMode, 4);
}

// A right click on the current wave's button marks it beside the pass's
// own key: the automatic show's step due in that pass still runs.
TEST_F(PanelInput, ARightClickOnTheCurrentWaveLeavesThePassKeyItsTurn) {
    startDemo();
    const int wave = sim.currentWave;
    const gfx::Event click = at(wave - sim.setOffset, gfx::kRightPress, gfx::kRightButton);
    gfx::memory::injectMouse(click.flags, click.x, click.y, click.buttons);
    ASSERT_TRUE(runPasses(1));
    EXPECT_EQ(sim.markedWave, wave);
    EXPECT_EQ(sim.demoIndex, 1);
    EXPECT_EQ(sim.timeStep, 0.0);   // the show's first step, p, froze the animation
}

// A screen set-up or the exit prompt takes the mouse while a button is
// held: the button is let go, and its look follows.
TEST_F(PanelInput, AScreenSetUpOrTheExitPromptLetsGoOfAHeldButton) {
    const auto inject = [](const gfx::Event& e) { gfx::memory::injectMouse(e.flags, e.x, e.y, e.buttons); };
    inject(at(kButtonMarkLeft, gfx::kLeftPress, gfx::kLeftButton));
    ASSERT_TRUE(runPasses(1));
    ASSERT_EQ(sim.capturedButton, kButtonMarkLeft);
    gfx::memory::injectKey(codeOf(key::kF4));   // the mouse still held over the button
    ASSERT_TRUE(runPasses(1));
    EXPECT_EQ(sim.capturedButton, -1);
    const gfx::Event moved = at(kButtonMarkLeft, gfx::kMotion, gfx::kLeftButton);
    inject(gfx::Event{moved.flags, moved.x + 300, moved.y, moved.buttons, 0, 0, 0});
    inject(gfx::Event{gfx::kLeftRelease, moved.x + 300, moved.y, 0, 0, 0, 0});
    ASSERT_TRUE(runPasses(2));
    EXPECT_FALSE(sim.buttonState[kButtonMarkLeft]);

    restartProgram();
    inject(at(kButtonMoreExtent, gfx::kLeftPress, gfx::kLeftButton));
    ASSERT_TRUE(runPasses(1));
    ASSERT_TRUE(sim.buttonState[kButtonMoreExtent]);
    gfx::memory::injectKey(codeOf(key::kEsc));
    inject(at(kButtonMoreExtent, gfx::kLeftRelease, 0));   // taken by the prompt
    gfx::memory::injectKey('n');
    ASSERT_TRUE(runPasses(3));
    EXPECT_EQ(sim.capturedButton, -1);
    EXPECT_FALSE(sim.buttonState[kButtonMoreExtent]);
}
