// The help area's command: PgDn and PgUp scroll it.
#include "panel/help_commands.h"

#include "panel/help.h"
#include "state/state.h"

void scrollHelp(int delta) {
    if (!hasHelpArea(sim.screenMode)) return;
    sim.helpTopLine += delta;
    if (sim.helpTopLine < 0) sim.helpTopLine += 1;
    if (sim.helpTopLine > sim.helpLastLine) sim.helpTopLine -= 1;
}
