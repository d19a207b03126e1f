// Single buttons: where they are, which one the mouse is over, and their
// images in the released and the highlighted state.
#include "panel/panel.h"
#include "panel/panel_internal.h"

namespace {

const SimState& sim = viewedState();

bool isSystemButton(int i) { return i == kButtonSystemS0 || i == kButtonSystemS1 || i == kButtonSystemS2; }
bool isTinyButton(int i) { return i >= kButtonClock && i <= kButtonSystemS2; }
bool isSmallLabelled(int i) { return i == kButtonCopyS1ToS2 || i == kButtonShowThird; }

// The label: 2 characters (a 1-character label shows its NUL as a blank).
void drawButtonLabel(int i, gfx::TextStyle style) {
    int x = 2, length = 2;
    style.font = gfx::font8x16();
    if (isTinyButton(i)) style.font = gfx::font8x8();
    if (isSystemButton(i)) x = 0;
    if (isSmallLabelled(i)) {
        style.font = gfx::font8x8();
        x = 1;
        length = 1;
    }
    gfx::drawString(sim.ButtonPanel[i].lines[0].text, length, x, 1, style);
}

}  // namespace

int buttonAt(int first, int last) {
    const int mx = sim.lastEvent.x, my = sim.lastEvent.y;
    for (int i = last; i >= first; --i) {
        const Button& b = sim.ButtonPanel[i];
        const PanelPoint p = buttonPosition(i);
        if (mx > p.x && mx < p.x + b.width && my > p.y && my < p.y + b.height) return i;
    }
    return -1;
}

void composeButton(int i) {
    const NamedColours& c = sim.colours;
    gfx::TextStyle style = sim.styles.mainText;
    style.foreground = sim.buttonState[i] ? c.darkBlue : c.grey;
    style.background = sim.buttonState[i] ? c.grey : c.darkBlue;
    gfx::Context* previous = gfx::currentContext();
    gfx::setContext(sim.buttonScratch);
    gfx::clearContext(style.background);
    if (i > 70 || !isSmallScreen(sim.screenMode)) drawButtonLabel(i, style);
    gfx::setContext(previous);
}

// The interior only, so that the frame stays.
void putButtonImage(int i, gfx::Context* target, int x, int y) {
    const Button& b = sim.ButtonPanel[i];
    gfx::blockCopy(target, x + 1, y + 1, sim.buttonScratch, 0, 0, b.width - 2, b.height - 2);
}

void drawButton(int i, int absX, int absY) {
    if (i > 46 && isSmallScreen(sim.screenMode)) return;   // the small screen has no room for them
    composeButton(i);
    putButtonImage(i, gfx::screen(), absX, absY);
}
