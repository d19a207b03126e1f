#!/bin/bash
# The automatic show in the real window: the program starts with the red
# banner in the help area and moving pictures; the space bar gives the
# yellow set-up message, then the standard state; Esc and y still end the
# program with status 0.
set -u
program=$1
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
# The banner: the first row of the help area, from row 536 of 600, red.
eventually '[ "$(count_colour "$id" 0 536 634 16 "255,0,0")" -gt 300 ]' "no red banner in the help area"
# Moving pictures: the animation area changes by itself.
first=$(region_signature "$id" 0 0 800 392)
eventually '[ "$(region_signature "$id" 0 0 800 392)" != "$first" ]' "the animation does not move"

timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
xdotool key space
# The banner leaves at once; the help area shows four grey lines.
eventually '[ "$(count_colour "$id" 0 536 634 16 "255,0,0")" = 0 ]' "the banner stayed after the space bar"
[ "$(count_colour "$id" 0 536 634 64 "128,128,128")" -gt 1000 ] || fail "no help lines after the stop"
# The set-up message, yellow and centred at the top, stays until the
# set-up is over; a frame then covers it.  The screenshot may come too
# late to see it, so its absence afterwards is what is required.
eventually '[ "$(count_colour "$id" 248 0 304 16 "255,200,0")" = 0 ]' "the set-up message was never covered"
# The standard state: show 3 with wave b, whose button (last column,
# bottom row) is highlighted in grey-brown.
eventually '[ "$(count_colour "$id" 274 489 86 40 "120,100,100")" -gt 1000 ]' "wave b is not the standard wave"
# Interactive now: the animation still moves.
first=$(region_signature "$id" 0 0 800 392)
eventually '[ "$(region_signature "$id" 0 0 800 392)" != "$first" ]' "the animation stopped after the set-up"

xdotool key Escape
wait_for_pixel "$id" 260 179 "255,0,0"
xdotool key y
wait_exit $pid
[ "$status" = "0" ] || fail "y at the prompt gave status $status"
echo "automatic show window test passed"
