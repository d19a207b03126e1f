#!/bin/bash
# The drawing tool in the real window: f shows the grid and the drawing
# panel, a drag with the left button draws the first component, Ok and
# Exit install it; show 1 then animates the drawn wave and the wave button
# shows its new shape.
set -u
program=$1
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
stop_automatic_show
back_to_start_state
wait_for_pixel "$id" 10 10 "0,0,140"   # show 1's dark blue background

# 800 x 600: the grid spans columns 150..650 and rows 121..271 about the
# axis row 196; the drawing panel covers groups 12..20 from (364, 404).
grid_brown() { count_colour "$id" 150 121 501 151 "140,100,40"; }
panel() { region_signature "$id" 364 404 274 132; }
wave_button() { region_signature "$id" 92 405 87 40; }
xdotool mousemove --window "$id" 790 590   # the cursor out of the panel's way
sleep 0.3
panel_before=$(panel)
button_before=$(wave_button)

xdotool key f
eventually '[ "$(grid_brown)" -gt 2000 ]' "f showed no grid"
[ "$(panel)" != "$panel_before" ] || fail "f showed no drawing panel"

# y (button 84), then a drag: two units up for half a second, two units
# down for half a second, then the right button ends the drawing.
xdotool mousemove --window "$id" 375 476 click 1
sleep 0.3
xdotool mousemove --window "$id" 150 171 mousedown 1
sleep 0.6
xdotool mousemove --window "$id" 200 221
sleep 0.6
xdotool mouseup 1
xdotool click 3
eventually '[ "$(count_colour "$id" 150 121 501 151 "255,255,255")" -gt 20 ]' "the drag drew no points"

# Ok (button 93) goes on to the second component; Exit (83) leaves.
xdotool mousemove --window "$id" 511 499 click 1
sleep 0.3
xdotool mousemove --window "$id" 375 457 click 1
sleep 0.3
xdotool mousemove --window "$id" 790 590   # the cursor out of the panel's way
eventually '[ "$(grid_brown)" -lt 100 ]' "the grid stayed after Exit"
eventually '[ "$(panel)" = "$panel_before" ]' "the panel was not restored"
[ "$(wave_button)" != "$button_before" ] || fail "the wave button does not show the drawn wave"

# Show 1 animates: the line changes from frame to frame.
first=$(region_signature "$id" 0 100 800 200)
eventually '[ "$(region_signature "$id" 0 100 800 200)" != "$first" ]' "show 1 does not animate after the drawing"
echo "drawing window test passed"
