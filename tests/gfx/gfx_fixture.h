// A small screen on the memory driver, with a few colours, for the layer's
// tests.
#pragma once

#include <gtest/gtest.h>

#include "gfx.h"
#include "gfx_memory.h"

class GfxTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;
    gfx::Colour red = 0, blue = 0;

    void SetUp() override {
        ASSERT_TRUE(gfx::setMode(kWidth, kHeight));
        gfx::memory::reset();
        red = gfx::allocColour(255, 0, 0);
        blue = gfx::allocColour(0, 0, 140);
        gfx::clearScreen(gfx::black());
    }

    // The pixels of the current context equal to c, as a count.
    static int countColour(gfx::Colour c) {
        const gfx::Context* ctx = gfx::currentContext();
        int n = 0;
        for (int y = 0; y < gfx::contextHeight(ctx); ++y)
            for (int x = 0; x < gfx::contextWidth(ctx); ++x)
                if (gfx::pixel(x, y) == c) ++n;
        return n;
    }
};
