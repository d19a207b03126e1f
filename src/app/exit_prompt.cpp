// Esc: "Exit ? (y/n)" over the animation, waiting for the answer.
#include "app/app.h"
#include "state/state.h"

namespace {

constexpr int kEsc = 27;
constexpr int kPromptHalfWidth = 144;   // 12 characters of 24 pixels, halved
constexpr int kPromptHalfHeight = 24;

}  // namespace

void confirmExit() {
    gfx::setContext(gfx::screen());
    gfx::drawString("Exit ? (y/n)", 12, sim.screenWidth / 2 - kPromptHalfWidth, sim.animHeight / 2 - kPromptHalfHeight,
                    sim.styles.promptText);
    while (sim.currentKey == kEsc) {
        if (gfx::closeRequest() != 0) break;
        gfx::pollEvent(sim.lastEvent);
        if (sim.lastEvent.flags & gfx::kKeyPress) {
            sim.currentKey = sim.lastEvent.key;
        } else if (sim.lastEvent.flags == 0) {
            gfx::sleepMs(1);   // nothing queued: give the core back while waiting
        }
    }
    if (sim.currentKey == 'y' || sim.currentKey == 'Y') {
        sim.currentKey = kEsc;
        sim.exitConfirmed = 1;
    } else {
        sim.currentKey = -1;
    }
}
