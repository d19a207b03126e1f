// The velocity keys through the command chain of the running program:
// Up, Down for the selected system, V, v for S2 while T is on, G for the
// kind of acceleration with its caption.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../app/app_fixture.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "physics/views.h"

namespace {

constexpr double kHalfTurn = 3.141592653589793;   // rad

class VelocityCommands : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        sim.timeStep = 0;   // the time stands still between the presses
    }
};

// The pixels of the rectangle (x1, y1)-(x2, y2) of a context.
std::vector<gfx::Colour> pixelsOf(gfx::Context* ctx, int x1, int y1, int x2, int y2) {
    gfx::setContext(ctx);
    std::vector<gfx::Colour> pixels;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) pixels.push_back(gfx::pixel(x, y));
    gfx::setContext(gfx::screen());
    return pixels;
}

std::vector<gfx::Colour> screenPixels(int x1, int y1, int x2, int y2) { return pixelsOf(gfx::screen(), x1, y1, x2, y2); }

double lineVelocity(int i) { return sim.systems[i].line.velocity; }
double planeSpeed(int i) { return sim.systems[i].plane.speed; }

}  // namespace

TEST_F(VelocityCommands, UpAndDownStepTheSelectedSystemOnTheLine) {
    const struct {
        int selected, stepped;
    } cases[] = {{-1, 1}, {0, 0}, {1, 1}, {2, 1}};
    for (const auto& k : cases) {
        SetUp();
        sim.selectedSystem = k.selected;
        sim.thirdSystemOn = k.selected == 2;
        SCOPED_TRACE(k.selected);
        ASSERT_TRUE(typeKeys({key::kUp, key::kUp, key::kUp, key::kDown}));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(lineVelocity(i), i == k.stepped ? 5 * std::tanh(2 * std::atanh(0.004)) : 0, 1e-14) << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(planeSpeed(i), 0) << i;
    }
}

TEST_F(VelocityCommands, VAndvStepTheThirdSystemOnlyWhileTIsOn) {
    const std::vector<gfx::Colour> panel = panelPixels();
    ASSERT_TRUE(typeKeys({'V', 'V', 'v', 'V'}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lineVelocity(i), 0) << i;
    EXPECT_EQ(panelPixels(), panel);   // and nothing is drawn

    sim.thirdSystemOn = true;
    ASSERT_TRUE(typeKeys({'V', 'V', 'v', 'V'}));
    EXPECT_NEAR(lineVelocity(2), 5 * std::tanh(2 * std::atanh(0.004)), 1e-14);
    EXPECT_EQ(lineVelocity(1), 0);
    EXPECT_NE(panelPixels(), panel);   // S2's readout
}

// In shows 3-7 the keys step the plane kinematics along accelAngle and
// refresh the two angles of the motion; the line ones stay at rest.
TEST_F(VelocityCommands, InShowsThreeToSevenTheKeysStepThePlane) {
    for (Show show : {Show::Grid, Show::Oblique, Show::Grey}) {
        SetUp();
        sim.show = show;
        sim.thirdSystemOn = true;
        SCOPED_TRACE(show);
        sim.systems[1].plane.accelAngle = 0.5;
        rebuildBoosts(1);
        sim.systems[2].plane.accelAngle = -2;
        rebuildBoosts(2);
        ASSERT_TRUE(typeKeys({key::kUp, key::kUp, 'v'}));
        EXPECT_NEAR(planeSpeed(1), 5 * std::tanh(2 * std::atanh(0.004)), 1e-14);
        EXPECT_NEAR(sim.systems[1].plane.velocityAngle, 0.5, 1e-14);
        EXPECT_NEAR(sim.systems[1].plane.gridVelocityAngle, 0.5, 1e-14);
        EXPECT_NEAR(planeSpeed(2), 0.02, 1e-14);
        EXPECT_NEAR(sim.systems[2].plane.velocityAngle, -2 + kHalfTurn, 1e-14);   // decelerated: the other way
        EXPECT_EQ(planeSpeed(0), 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(lineVelocity(i), 0) << i;
    }
}

TEST_F(VelocityCommands, UpRedrawsTheVelocityReadoutExceptOnTheSmallScreen) {
    std::vector<gfx::Colour> panel = panelPixels();
    ASSERT_TRUE(typeKeys({key::kUp}));
    EXPECT_NE(panelPixels(), panel);

    sim.screenMode = 0;
    setupScreen(0);
    panel = panelPixels();
    ASSERT_TRUE(typeKeys({key::kUp, key::kDown}));
    EXPECT_EQ(panelPixels(), panel);
    EXPECT_NEAR(lineVelocity(1), 0.02, 1e-15);   // the keys act all the same
}

// G switches the kind of acceleration and, on the two wide screens, writes
// it in the box under the direction window: x0 beside panel group 19, y0
// below the window (2·42 + 3 or 2·50 + 3 high), its readouts and 10 pixels.
TEST_F(VelocityCommands, GSwitchesTheAccelerationAndItsCaption) {
    const struct {
        int mode, x0, y0;
    } screens[] = {{4, 637, 578}, {3, 714, 602}};
    for (const auto& k : screens) {
        SetUp();
        SCOPED_TRACE(k.mode);
        sim.screenMode = k.mode;
        setupScreen(k.mode);
        const int h = 8, x2 = sim.screenWidth - 1, y2 = k.y0 + 2 * h + 4;
        // Red around and inside the box: the box is cleared, its surround kept.
        gfx::setContext(gfx::screen());
        gfx::setClipBox(k.x0 - 1, k.y0 - 1, x2, y2 + 1);
        gfx::clearClipBox(sim.colours.red);
        gfx::resetClipBox();
        for (int mode : {1, 0}) {
            ASSERT_TRUE(typeKeys({'G'}));
            EXPECT_EQ(sim.accelMode, mode);
            // The same texts drawn on a scratch screen.
            gfx::Context* expected = gfx::createContext(sim.screenWidth, sim.screenHeight);
            gfx::setContext(expected);
            gfx::clearContext(sim.colours.veryDarkBlue);
            const std::string first = gfx::toCodePage437(mode == 1 ? "Accél. constante /Si" : "Accél. accélérée /Si");
            const std::string second = gfx::toCodePage437("Taper G pour changer.");
            gfx::drawString(first.data(), static_cast<int>(first.size()), k.x0, k.y0, sim.styles.sideText);
            gfx::drawString(second.data(), static_cast<int>(second.size()), k.x0, k.y0 + h + 2, sim.styles.sideText);
            const std::vector<gfx::Colour> text = pixelsOf(expected, k.x0, k.y0, x2, y2);
            gfx::destroyContext(expected);
            EXPECT_EQ(screenPixels(k.x0, k.y0, x2, y2), text);
            EXPECT_NE(std::count(text.begin(), text.end(), sim.colours.grey), 0);
            const std::vector<gfx::Colour> aboveAndBelow = screenPixels(k.x0, k.y0 - 1, x2, k.y0 - 1);
            EXPECT_EQ(std::count(aboveAndBelow.begin(), aboveAndBelow.end(), sim.colours.red), x2 - k.x0 + 1);
            EXPECT_EQ(screenPixels(k.x0, y2 + 1, x2, y2 + 1), aboveAndBelow);
            EXPECT_EQ(screenPixels(k.x0 - 1, k.y0, k.x0 - 1, y2), std::vector<gfx::Colour>(y2 - k.y0 + 1, sim.colours.red));
        }
    }
}

TEST_F(VelocityCommands, GDrawsNothingOnTheNarrowScreens) {
    sim.screenMode = 2;
    setupScreen(2);
    const std::vector<gfx::Colour> panel = panelPixels();
    ASSERT_TRUE(typeKeys({'G'}));
    EXPECT_EQ(sim.accelMode, 1);
    EXPECT_EQ(panelPixels(), panel);
}
