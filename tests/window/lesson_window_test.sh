#!/bin/bash
# Lessons in the real window.  Recording: the keys typed and a button
# clicked are in the file while the program still runs, keys in a row
# folded into a count, Esc and its prompt's answer not written.  Playing: the lesson's F3 gives its screen,
# the narration stands red on the help area's first line with the pause's
# hint, the space bar goes on to the end's narration, and Esc, y ends with
# status 0.
set -u
program=$1
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

record=$work/recorded.txt
start_program "KALVOREN 11.7.2b ZEB 800x600" "$program" --record "$record"
timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
eventually '[ "$(count_colour "$id" 248 0 304 16 "255,200,0")" = 0 ]' "the set-up did not end"
xdotool key p
sleep 0.3
xdotool key --delay 10 Up Up Up
sleep 0.3
xdotool mousemove --window "$id" 466 459 click 1   # the +W button
sleep 0.3
xdotool key Escape
sleep 0.3
xdotool key n    # the prompt's no: the prompt's own key, not a command
sleep 0.3
xdotool key D
steps() { awk '{ print $1 ($2 ~ /^x/ ? " " $2 : "") }' "$record" | tr '\n' ' '; }
eventually '[ "$(steps)" = "p Up x3 W D " ]' "the recorded steps are '$(steps)', not 'p Up x3 W D '"
xdotool key Escape
sleep 0.3
xdotool key y
wait_exit "$pid"
[ "$status" = 0 ] || fail "the recording ended with status $status"

lesson=$work/lesson.txt
printf 'F3\nsay Regardez bien.\npause\n' >"$lesson"
start_program "KALVOREN 11.7.2b ZEB 640x480-1" "$program" --lesson "$lesson"
timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
# The help area's first line of the 640 x 480 screen: rows 432 to 447.
narration() { count_colour "$id" 0 432 400 16 "255,0,0"; }
eventually '[ "$(narration)" -gt 200 ]' "no narration on the help area's first line"
paused=$(region_signature "$id" 0 432 400 16)
xdotool key space
eventually '[ "$(region_signature "$id" 0 432 400 16)" != "$paused" ] && [ "$(narration)" -gt 50 ]' \
    "the space bar did not bring the end's narration"
xdotool key Escape
sleep 0.3
xdotool key y
wait_exit "$pid"
[ "$status" = 0 ] || fail "the lesson ended with status $status"
echo "lesson window test passed"
