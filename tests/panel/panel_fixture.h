// The program started on the memory driver with fresh panel and physics
// fields; helpers to read pixels and texts back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "gfx/gfx.h"
#include "gfx/gfx_memory.h"
#include "panel/button_commands.h"
#include "panel/panel.h"
#include "state/state.h"
#include "../support/program_test.h"

class PanelTest : public StartedProgramTest {
public:
    static void useScreenMode(int mode) {
        sim.screenMode = mode;
        setupScreen(mode);
    }

    static gfx::Colour pixelOf(gfx::Context* ctx, int x, int y) {
        gfx::Context* previous = gfx::currentContext();
        gfx::setContext(ctx);
        const gfx::Colour c = gfx::pixel(x, y);
        gfx::setContext(previous);
        return c;
    }

    // The pixels of a rectangle of the screen, row by row.
    // Every readout of the panel, over its previous value.
    static void drawAllReadouts() {
        drawVelocityReadout();
        drawSpeedReadout();
        drawThirdVelocityReadout();
        drawThirdSpeedReadout();
        drawPositionReadout();
        drawTimeStepReadout();
        drawDelayReadout();
    }

    static std::vector<gfx::Colour> screenArea(int x, int y, int width, int height) {
        std::vector<gfx::Colour> area;
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) area.push_back(pixelOf(gfx::screen(), x + c, y + r));
        return area;
    }

    // Whether ctx shows the text at (x, y) as the style draws it, in its
    // top `rows` rows (all by default).
    static bool showsText(gfx::Context* ctx, const std::string& text, int x, int y, const gfx::TextStyle& style,
                          int rows = 0) {
        const int length = static_cast<int>(text.size());
        // A text longer than the context is checked as far as it shows.
        const int width = std::min(gfx::stringWidth(style.font, text.data(), length), gfx::contextWidth(ctx) - x);
        const int height = rows > 0 ? rows : gfx::fontHeight(style.font);
        gfx::Context* expected = gfx::createContext(width, height);
        gfx::setContext(expected);
        gfx::drawString(text.data(), length, 0, 0, style);
        bool same = true;
        for (int r = 0; r < height && same; ++r)
            for (int c = 0; c < width && same; ++c) same = pixelOf(ctx, x + c, y + r) == pixelOf(expected, c, r);
        gfx::setContext(gfx::screen());
        gfx::destroyContext(expected);
        return same;
    }

    static gfx::TextStyle textStyle(const gfx::Font* font, gfx::Colour foreground, gfx::Colour background) {
        return {font, foreground, background, gfx::Direction::Right, gfx::HAlign::Left, gfx::VAlign::Top};
    }
};
