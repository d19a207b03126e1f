// Esc: "Exit ? (y/n)" over the animation, waiting for the answer.
#include "app/app.h"
#include "state/key_code.h"
#include "state/state.h"

namespace {

constexpr int kPromptHalfWidth = 144;   // 12 characters of 24 pixels, halved
constexpr int kPromptHalfHeight = 24;

}  // namespace

KeyCode confirmExit() {
    gfx::setContext(gfx::screen());
    gfx::drawString("Exit ? (y/n)", 12, sim.screenWidth / 2 - kPromptHalfWidth, sim.animHeight / 2 - kPromptHalfHeight,
                    sim.styles.promptText);
    KeyCode answer = key::kEsc;
    while (answer == key::kEsc) {
        if (gfx::closeRequest() != 0) break;
        gfx::pollEvent(sim.lastEvent);
        if (sim.lastEvent.flags & gfx::kKeyPress) {
            answer = keyOf(sim.lastEvent.key);
        } else if (sim.lastEvent.flags == 0) {
            gfx::sleepMs(1);   // nothing queued: give the core back while waiting
        }
    }
    releaseCapturedButton();
    if (answer == 'y' || answer == 'Y') return key::kQuit;
    return key::kNone;
}
