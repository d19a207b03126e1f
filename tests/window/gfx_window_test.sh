#!/bin/bash
# The graphics layer in a real window: size, title, pixels through the
# palette, the drawn cursor, key codes from xdotool, and the close request
# before and after the program first asks.
set -u
probe=$1
send_close=$2
. "$(dirname "$0")/xvfb_lib.sh"

# With no display to open a window on, the layer says so and the program
# ends with a non-zero status.
DISPLAY= "$probe" >/dev/null 2>"/tmp/probe-nodisplay.$$"
status=$?
message=$(cat "/tmp/probe-nodisplay.$$")
rm -f "/tmp/probe-nodisplay.$$"
[ "$status" != "0" ] || fail "no display, yet status 0"
case "$message" in *"cannot open a window: no display"*) ;; *) fail "no display, and the message was '$message'" ;; esac

start_xvfb

"$probe" >"$work/out" 2>"$work/err" &
pid=$!
wait_for_line "$work/out" '^ready'
window_id "Probe 800x600"
[ "$(window_size "$id")" = "800x600" ] || fail "window size $(window_size "$id")"
[ "$(window_title "$id")" = "Probe 800x600" ] || fail "title $(window_title "$id")"

wait_for_pixel "$id" 5 5 "0,0,140"
expect_pixel "$id" 150 120 "255,0,0"
expect_pixel "$id" 310 110 "0,200,0"
expect_pixel "$id" 321 110 "0,0,140"
# The big font: somewhere in the prompt's first letter, red on black.
expect_pixel "$id" 256 176 "0,0,0"

# The mouse is confined below row 404; the cursor is drawn there in yellow
# with a black outline, and never beyond the limits.
xdotool mousemove --window "$id" 400 100
wait_for_pixel "$id" 401 406 "255,200,0"
expect_pixel "$id" 400 404 "0,0,0"
expect_pixel "$id" 401 406 "255,200,0"
expect_pixel "$id" 401 102 "0,0,140"
xdotool click 1
wait_for_line "$work/out" '^press 400 404$'

timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
for k in a shift+a Escape F5 Up Next space; do
    xdotool key --delay 50 "$k"
done
expected="key 97 key 65 key 27 key 319 key 328 key 337 key 32"
for _ in $(seq 200); do
    got=$(grep '^key' "$work/out" | tr '\n' ' ' | sed 's/ $//')
    [ "$got" = "$expected" ] && break
    sleep 0.1
done
[ "$got" = "$expected" ] || fail "keys: got '$got', expected '$expected'"

# Before the first close question a close request ends the process with 1.
"$send_close" "$id"
wait_exit $pid
[ "$status" = "1" ] || fail "close before the first ask gave status $status"

# Afterwards it is recorded, and every ask gives 27.
"$probe" ask >"$work/out" 2>"$work/err" &
pid=$!
wait_for_line "$work/out" '^ready'
window_id "Probe 800x600"
"$send_close" "$id"
wait_for_line "$work/out" '^close 27 27$'
wait_exit $pid
[ "$status" = "0" ] || fail "close after the first ask gave status $status"
echo "window test passed"
