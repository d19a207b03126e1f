#!/bin/bash
# The help area in the real window (800 x 600 screen): End shows the last
# help line, PgUp brings the 122-character line to the top, and nothing of
# it reaches right of the cleared area, where the side window and the
# acceleration hint stand; Home gives the opening lines back.
set -u
program=$1
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
stop_automatic_show
# The mouse over the animation, away from both areas; the cursor, which
# starts in the help area, is drawn there before the reference is taken.
xdotool mousemove --window "$id" 400 200
sleep 1

# The help area: rows 536 to 599, cleared from x = 0 to 634.
help_area() { region_signature "$id" 0 536 635 64; }
# Right of it, in the same grey on very dark blue as the help text: the
# side window's angles and the acceleration hint.
beside() { region_signature "$id" 635 536 165 64; }
opening=$(help_area)
before=$(beside)

xdotool key End
eventually '[ "$(help_area)" != "$opening" ]' "End did not move the help text"
# The long line is the fourth above the last one; of the last five, only
# it writes in the area's last 35 columns.
xdotool key Prior Prior Prior Prior
eventually '[ "$(count_colour "$id" 600 536 35 16 "128,128,128")" -gt 0 ]' "the long line is not at the top"
sleep 0.3
[ "$(beside)" = "$before" ] || fail "the long line was drawn right of the help area"

xdotool key Home
eventually '[ "$(help_area)" = "$opening" ]' "Home did not bring back the opening lines"
echo "help window test passed"
