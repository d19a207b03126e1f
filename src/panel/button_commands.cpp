// The one way a button's highlight changes: with the state it shows.
#include "panel/button_commands.h"
#include "panel/panel.h"
#include "state/state.h"

void toggleButton(int i) {
    sim.buttonState[i] = !sim.buttonState[i];
    if (i <= 11) {
        drawWaveButton(sim.currentWave, i);
    } else {
        const PanelPoint p = buttonPosition(i);
        drawButton(i, p.x, p.y);
    }
}

void setToggledState(bool& state, bool value, int button) {
    if (state == value) return;
    state = value;
    toggleButton(button);
}
