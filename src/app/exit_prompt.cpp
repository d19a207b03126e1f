// Esc: "Exit ? (y/n)" over the animation, waiting for the answer.
#include "app/app.h"
#include "state/key_code.h"
#include "state/state.h"
#include "state/translation.h"

namespace {

constexpr int kPromptCharWidth = 24;   // pixels of the 24 x 48 font
constexpr int kPromptHalfHeight = 24;

}  // namespace

KeyCode confirmExit() {
    gfx::setContext(gfx::screen());
    const std::string prompt = gfx::toCodePage437(tr("Exit ? (y/n)"));
    const int halfWidth = static_cast<int>(prompt.size()) * kPromptCharWidth / 2;
    gfx::drawString(prompt.data(), static_cast<int>(prompt.size()), sim.screenWidth / 2 - halfWidth,
                    sim.animHeight / 2 - kPromptHalfHeight, sim.styles.promptText);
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
