#!/bin/bash
# The screen commands in the real window: F4 opens the 1024 x 768 screen
# with its direction window, F1 the 320 x 200 one with its caption line, c
# turns the animation background black.
set -u
program=$1
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
stop_automatic_show
timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
sleep 0.3

xdotool key c
wait_for_pixel "$id" 5 5 "0,0,0"

xdotool key F4
window_id "KALVOREN 11.7.2b ZEB 1024x768"
eventually '[ "$(window_size "$id")" = "1024x768" ]' "F4 gave a window of $(window_size "$id")"
# The direction window: 2 pixels right of group 19, at the top of group
# 19, with its dark green background and grey-brown frame.
eventually '[ "$(count_colour "$id" 714 456 180 103 "0,50,20")" -gt 5000 ]' "no direction window"
[ "$(count_colour "$id" 714 456 180 103 "120,100,100")" -gt 100 ] || fail "no frame around the direction window"

xdotool key F1
window_id "KALVOREN 11.7.2b ZEB 320x200"
eventually '[ "$(window_size "$id")" = "320x200" ]' "F1 gave a window of $(window_size "$id")"
# The caption line: grey text at row 167 of the very dark blue screen.
eventually '[ "$(count_colour "$id" 0 167 320 8 "128,128,128")" -gt 100 ]' "no caption line"
echo "screens window test passed"
