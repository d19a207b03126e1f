// The exit prompt lets go of a held button whose highlight also shows a
// state: the highlight goes back to that state, not to released.
#include "app_fixture.h"
#include "panel/panel.h"

using HeldButtonPrompt = AppTest;

TEST_F(HeldButtonPrompt, LettingGoOfHeldFreezeLeavesItLitWhileFrozen) {
    // p is a repeat button: its press freezes the animation at once.
    const PanelPoint p = buttonPosition(kButtonFreeze);
    const Button& b = sim.ButtonPanel[kButtonFreeze];
    const int x = p.x + b.width / 2, y = p.y + b.height / 2;
    gfx::memory::injectMouse(gfx::kLeftPress, x, y, gfx::kLeftButton);
    ASSERT_TRUE(runPasses(1));
    ASSERT_EQ(sim.timeStep, 0.0);
    gfx::memory::injectKey(codeOf(key::kEsc));
    gfx::memory::injectMouse(gfx::kLeftRelease, x, y, 0);   // taken by the prompt
    gfx::memory::injectKey('n');
    ASSERT_TRUE(runPasses(3));
    EXPECT_EQ(sim.capturedButton, -1);
    EXPECT_TRUE(sim.buttonState[kButtonFreeze]);
    EXPECT_FALSE(sim.buttonState[kButtonAnimate]);
}
