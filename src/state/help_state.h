// Fields of the help area below the panel.
#pragma once

struct HelpState {
    int helpTopLine = 0;    // index of the first help line shown
    int helpLastLine = 0;   // index of the last help line, counted on the first drawing (253)
};
