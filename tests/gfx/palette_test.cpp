/*
 * Checks how allocColour hands out palette entries: an exact match is reused, a new colour takes a
 * free entry, and a full palette yields the nearest one. Each test calls resetColours first,
 * because the fixture has already allocated two colours.
 */
#include "gfx_fixture.h"

using namespace gfx;

using Palette = GfxTest;

TEST_F(Palette, AllocationCountsFreeEntriesAndReusesExactColours) {
    resetColours();
    EXPECT_EQ(freeColours(), 254);   // black and white are predefined
    EXPECT_EQ(allocColour(0, 0, 0), black());
    EXPECT_EQ(allocColour(255, 255, 255), white());
    const Colour a = allocColour(10, 20, 30);
    EXPECT_EQ(freeColours(), 253);
    EXPECT_EQ(allocColour(10, 20, 30), a);
    EXPECT_EQ(freeColours(), 253);
    const Rgb rgb = paletteEntry(a);
    EXPECT_EQ(rgb.r, 10);
    EXPECT_EQ(rgb.g, 20);
    EXPECT_EQ(rgb.b, 30);
}

TEST_F(Palette, AFullPaletteGivesTheNearestColour) {
    resetColours();
    // Step 0 only finds black again, so reds 1 to 254 fill the 254 free entries.
    for (int i = 0; freeColours() > 0; ++i) allocColour(i, 0, 0);
    EXPECT_EQ(freeColours(), 0);
    const Colour near = allocColour(100, 1, 1);
    EXPECT_EQ(paletteEntry(near).r, 100);
    EXPECT_EQ(allocColour(250, 250, 250), white());
}
