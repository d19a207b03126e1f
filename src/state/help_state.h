// Fields of the help area below the panel.
#pragma once

#include "state/counts.h"

struct HelpState {
    // written by: the help's scroll command (PgUp, PgDn) and the automatic show; helpLastLine
    // is fixed
    int helpTopLine = 0;                      // index of the first help line shown
    int helpLastLine = kHelpLineCount - 1;    // index of the last help line
};
