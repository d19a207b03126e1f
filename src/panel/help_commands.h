// The help area's commands: PgDn and PgUp scroll it, Home and End jump to
// either end of the text.
#pragma once

// The help area's top line one further (delta +1) or back (-1), never past
// either end of the text; nothing on the screens without a help area.  The
// caller redraws the area.
void scrollHelp(int delta);

// The first help line, or the last (the furthest PgDn reaches), at the top
// of the area; nothing on the screens without a help area.  The caller
// redraws the area.
void scrollHelpToFirstLine();
void scrollHelpToLastLine();
