// The help area's command: PgDn and PgUp scroll it.
#pragma once

// The help area's top line one further (delta +1) or back (-1), never past
// either end of the text; nothing on the screens without a help area.  The
// caller redraws the area.
void scrollHelp(int delta);
