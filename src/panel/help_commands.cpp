// The help area's commands: PgDn and PgUp scroll it, Home and End jump to
// either end of the text.
#include "panel/help_commands.h"

#include "panel/help.h"
#include "state/state.h"

void scrollHelp(int delta) {
    if (!hasHelpArea(sim.screenMode)) return;
    sim.helpTopLine += delta;
    if (sim.helpTopLine < 0) sim.helpTopLine += 1;
    if (sim.helpTopLine > sim.helpLastLine) sim.helpTopLine -= 1;
}

void scrollHelpToFirstLine() {
    if (hasHelpArea(sim.screenMode)) sim.helpTopLine = 0;
}

void scrollHelpToLastLine() {
    if (hasHelpArea(sim.screenMode)) sim.helpTopLine = sim.helpLastLine;
}
