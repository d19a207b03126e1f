#!/bin/bash
# The panel in the real window: the wave thumbnails, the highlighted wave 3
# and & buttons, and what the readouts read: dly 0 then 1 after a click on
# +W, S1's v 0.0000 then 0.0200 after Up, the red unit r=0.000 then
# r=0.125 (a 80th of wave 3's period of 10) after Right.
set -u
program=$1
text_image=$2
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
stop_automatic_show
back_to_start_state

# Whether the window's part at (X, Y) is TEXT as the panel draws its
# readouts (grey on very dark blue, 8 x 16 font).
reads() {
    "$text_image" "$3" "$work/expected.png" || fail "text_image could not draw '$3'"
    local size
    size=$(identify -format "%wx%h" "$work/expected.png")
    screenshot "$id" || return 1
    convert "$work/shot.png" -crop "${size}+$1+$2" +repage "$work/readout.png"
    [ "$(compare -metric AE "$work/readout.png" "$work/expected.png" null: 2>&1)" = "0" ]
}

# Wave buttons 89 x 42 from (0, 404), three to a column: wave 3 heads the
# second column, highlighted in grey-brown; the others on dark green, each
# with its grey plot.
wait_for_pixel "$id" 94 443 "120,100,100"
expect_pixel "$id" 3 443 "0,50,20"
eventually '[ "$(count_colour "$id" 1 405 88 40 "128,128,128")" -gt 20 ]' "no plot on the first wave button"
[ "$(count_colour "$id" 92 405 88 40 "0,200,0")" -gt 20 ] || fail "no green plot on the highlighted wave button"
# "&" (group 20, second column, top) is highlighted: grey background.
[ "$(count_colour "$id" 582 496 18 15 "128,128,128")" -gt 100 ] || fail "& is not highlighted"

# The readouts: dly after "dly=" in group 13, v after "v=" in group 12, the
# red unit's r after the "o" of group 13; the mouse cursor kept off them.
xdotool mousemove --window "$id" 795 595
eventually 'reads 512 461 "0   "' "the dly readout does not read 0"
reads 405 405 "0.0000" || fail "the velocity readout does not read 0.0000"
reads 397 461 "r=0.000" || fail "the position readout does not read r=0.000"

# +W: the small button at the top of group 16.
xdotool mousemove --window "$id" 466 459 click 1
xdotool mousemove --window "$id" 795 595
eventually 'reads 512 461 "1   "' "the dly readout does not read 1 after +W"

xdotool key Up
eventually 'reads 405 405 "0.0200"' "the velocity readout does not read 0.0200 after Up"
xdotool key Right
eventually 'reads 397 461 "r=0.125"' "the position readout does not read r=0.125 after Right"
echo "panel window test passed"
