#!/bin/bash
# The panel in the real window: the wave thumbnails, the highlighted wave 3
# and & buttons, a click on +W raising the dly readout, and Up raising S1's
# velocity readout.
set -u
program=$1
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
# The standard state, then wave 3 chosen again as at start.
stop_automatic_show
xdotool key 3

# Wave buttons 89 x 42 from (0, 404), three to a column: wave 3 heads the
# second column, highlighted in grey-brown; the others on dark green, each
# with its grey plot.
wait_for_pixel "$id" 94 443 "120,100,100"
expect_pixel "$id" 3 443 "0,50,20"
eventually '[ "$(count_colour "$id" 1 405 88 40 "128,128,128")" -gt 20 ]' "no plot on the first wave button"
[ "$(count_colour "$id" 92 405 88 40 "0,200,0")" -gt 20 ] || fail "no green plot on the highlighted wave button"
# "&" (group 20, second column, top) is highlighted: grey background.
[ "$(count_colour "$id" 582 496 18 15 "128,128,128")" -gt 100 ] || fail "& is not highlighted"

# +W: the small button at the top of group 16; the dly readout beside it.
dly_before=$(region_signature "$id" 512 461 32 16)
xdotool mousemove --window "$id" 466 459 click 1
eventually '[ "$(region_signature "$id" 512 461 32 16)" != "$dly_before" ]' "the dly readout did not change after +W"

# Up: S1's velocity readout after "v=" in group 12.
v_before=$(region_signature "$id" 405 405 48 16)
timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
xdotool key Up
eventually '[ "$(region_signature "$id" 405 405 48 16)" != "$v_before" ]' "the velocity readout did not change after Up"
echo "panel window test passed"
