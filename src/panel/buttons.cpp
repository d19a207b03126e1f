#include "panel/panel.h"
#include "state/state.h"

void toggleButton(int i) { sim.buttonState[i] = !sim.buttonState[i]; }
