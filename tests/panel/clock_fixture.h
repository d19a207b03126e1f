// The program started afresh for every clock test, with systems put at a
// chosen speed by the Lorentz change of variables, and a way to read a
// text back from the screen wherever its style places it.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "../app/app_fixture.h"
#include "panel/clock_commands.h"
#include "panel/clock_views.h"
#include "panel/clocks.h"
#include "space/space.h"

class ClockTest : public AppTest {
protected:
    void SetUp() override {
        destroyDirectionWindow();
        restartProgram();
    }

public:
    static constexpr double c = 5;   // the wave speed

    // One command through the chain, without drawing a frame.
    static void press(KeyCode code) { sim.currentKey = dispatchKey(code); }

    static void useScreenMode(int mode) {
        sim.screenMode = mode;
        setupScreen(mode);
    }

    static double contractionOf(double v) { return std::sqrt(1 - v * v / (c * c)); }

    // System i moving at v along the line, its origin at the grid's at t = 0.
    static void setLineVelocity(int i, double v) {
        WaveSystem& s = sim.systems[i];
        const double b = contractionOf(v);
        s.line.velocity = v;
        s.line.contraction = b;
        s.line.kPlus = (1 + v / c) / b;
        s.line.kMinus = (1 - v / c) / b;
        s.line.phasePlus = s.line.phaseMinus = 0;
        s.line.originOffset = 0;
    }

    // System i moving at v along the grid's x axis in the plane:
    // X = (x' + v t')/b, T = (t' + v x'/c²)/b.
    static void setPlaneVelocity(int i, double v) {
        WaveSystem& s = sim.systems[i];
        const double b = contractionOf(v);
        s.plane.toGrid = Mat3{{{1 / b, 0, v / b}, {0, 1, 0}, {v / (b * c * c), 0, 1 / b}}};
        s.plane.fromGrid = Mat3{{{1 / b, 0, -v / b}, {0, 1, 0}, {-v / (b * c * c), 0, 1 / b}}};
        s.plane.gridOffset = Vec3{0, 0, 0};
    }

    static std::string formatted(const char* format, double value) {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }

    static gfx::Colour pixelOf(gfx::Context* ctx, int x, int y) {
        gfx::Context* previous = gfx::currentContext();
        gfx::setContext(ctx);
        const gfx::Colour colour = gfx::pixel(x, y);
        gfx::setContext(previous);
        return colour;
    }

    // Whether the screen shows `text` as `style` draws it at (x, y), its
    // alignment and direction included: every pixel the text covers.
    static bool screenShows(const std::string& text, int x, int y, const gfx::TextStyle& style) {
        const int width = gfx::contextWidth(gfx::screen()), height = gfx::contextHeight(gfx::screen());
        const gfx::Colour untouched = style.foreground == sim.colours.nearWhite ? sim.colours.red : sim.colours.nearWhite;
        gfx::Context* expected = gfx::createContext(width, height);
        gfx::setContext(expected);
        gfx::clearContext(untouched);
        gfx::drawString(text.data(), static_cast<int>(text.size()), x, y, style);
        int covered = 0;
        bool same = true;
        for (int r = 0; r < height && same; ++r)
            for (int col = 0; col < width && same; ++col) {
                const gfx::Colour want = gfx::pixel(col, r);
                if (want == untouched) continue;
                ++covered;
                same = pixelOf(gfx::screen(), col, r) == want;
            }
        gfx::setContext(gfx::screen());
        gfx::destroyContext(expected);
        return same && covered > 0;
    }
};
