// Fields of the help area below the panel.
#pragma once

#include "state/counts.h"

struct HelpState {
    // written by: the help area's scrolling (views); helpLastLine is fixed
    int helpTopLine = 0;                      // index of the first help line shown
    int helpLastLine = kHelpLineCount - 1;    // index of the last help line
};
