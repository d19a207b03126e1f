#!/bin/bash
# The program in a real window: its title and size, the animation area's
# colour, the exit prompt and its answer, and a close request.
set -u
program=$1
send_close=$2
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
[ "$(window_size "$id")" = "800x600" ] || fail "window size $(window_size "$id")"
expect_pixel "$id" 799 391 "0,0,140"
expect_pixel "$id" 10 590 "0,0,60"

# Esc: "Exit ? (y/n)", red on black, centred on the animation area at
# (800/2 - 144, 392/2 - 24); the top bar of its E is red.
timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
xdotool key Escape
wait_for_pixel "$id" 260 179 "255,0,0"
expect_pixel "$id" 256 172 "0,0,0"
xdotool key y
wait_exit $pid
[ "$status" = "0" ] || fail "y at the prompt gave status $status"

# A close request once the program runs ends it with status 0.
start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
sleep 0.2   # the first pass has drawn its frame and asks for close requests next
"$send_close" "$id"
wait_exit $pid
[ "$status" = "0" ] || fail "a close request gave status $status"
echo "program window test passed"
