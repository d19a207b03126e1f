// The program started afresh on the memory driver for every test, driven
// with keys or with its commands; helpers to read the direction window.
#pragma once

#include <string>

#include "../app/app_fixture.h"
#include "../panel/panel_fixture.h"
#include "space/commands.h"
#include "space/space.h"
#include "space/views.h"


class SpaceTest : public AppTest {
protected:
    static void useScreenMode(int mode) { PanelTest::useScreenMode(mode); }

    // Moves show by show, as the current F key does.
    static void goToShow(Show show) {
        while (sim.show != show) changeShow(Redraw::Screen, +1);
    }

    static gfx::Colour screenPixel(int x, int y) { return PanelTest::pixelOf(gfx::screen(), x, y); }

    // A pixel of the direction window, as it is on the screen.
    static gfx::Colour windowPixel(int x, int y) {
        const WindowPlace p = directionWindowPlace();
        return screenPixel(p.x + x, p.y + y);
    }

    static bool windowShows(const std::string& utf8, int x, int y, const gfx::TextStyle& style) {
        const WindowPlace p = directionWindowPlace();
        return PanelTest::showsText(gfx::screen(), gfx::toCodePage437(utf8.c_str()), p.x + x, p.y + y, style);
    }

    static gfx::TextStyle styleIn(gfx::TextStyle style, gfx::Colour foreground, gfx::Colour background) {
        style.foreground = foreground;
        style.background = background;
        return style;
    }
};
