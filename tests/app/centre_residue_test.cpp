// A velocity step and its reverse leave a rounding residue (1e-17 units
// and less) where the centre of a central wave was: the wave must be drawn
// as at the centre itself, and no point thrown absurdly far becomes an int
// (the sanitizer build checks every float-to-int conversion).
#include "app_fixture.h"

namespace {

struct ResidueCase {
    const char* name;
    int idlePasses;
    std::initializer_list<KeyCode> keys;
};

}  // namespace

class CentreResidue : public AppTest {};

TEST_F(CentreResidue, ABoostAndItsReverseNeverThrowADotOffTheRange) {
    const ResidueCase cases[] = {
        {"show 2, outgoing part, frozen", 4, {'<', 'p', key::kF5, key::kDown, key::kDown}},
        {"show 3, four poles", 0, {key::kF5, key::kF5, 'O', 'O', 'O', key::kUp, key::kDown}},
        {"show 4, four poles", 0, {key::kF5, key::kF5, key::kF5, 'O', 'O', 'O', key::kUp, key::kDown}},
        {"show 3, two systems moved", 0, {key::kF5, key::kF5, 'O', key::kUp, key::kDown, 'E', key::kUp, key::kDown}},
    };
    for (const ResidueCase& c : cases) {
        restartProgram();
        ASSERT_TRUE(runPasses(c.idlePasses)) << c.name;
        ASSERT_TRUE(typeKeys(c.keys)) << c.name;
        ASSERT_TRUE(runPasses(20)) << c.name;
        // The picture is still there: the string, or the dotted grid.
        gfx::setContext(sim.offscreen);
        const gfx::Colour ink = isLineShow(sim) ? sim.drawColourB : sim.drawColourA;
        int dots = 0;
        for (int y = 0; y < sim.animHeight; ++y)
            for (int x = 0; x < sim.screenWidth; ++x) dots += gfx::pixel(x, y) == ink;
        gfx::setContext(gfx::screen());
        EXPECT_GT(dots, sim.screenWidth) << c.name;
    }
}
