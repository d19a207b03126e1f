#!/bin/bash
# The animation paced to the display in the real window: in show 1 with
# the systems at rest, a clock reads the time that 3 s of frames at 60 Hz
# (Xvfb reports no refresh rate) give, 3 x 60 x dt within 25 %; each
# millisecond of dly lengthens every frame by one; with GRX20PACE=0 the
# time runs much faster.
set -u
program=$1
reader=$2
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

brown="140,100,40"   # the clocks' texts

# The most frequent time the clocks read, from a screenshot.
clock_time() {
    screenshot "$id" || fail "no screenshot"
    convert "$work/shot.png" -crop 800x392+0+0 +repage "$work/shot.ppm"
    "$reader" "$work/shot.ppm" "$brown" | grep -E '^-?[0-9]+\.[0-9]{4}$' | sort | uniq -c | sort -rn | awk 'NR == 1 { print $2 }'
}

# Puts the time to 0, lets the show run 3 s, freezes it and prints the time.
time_after_3_seconds() {
    xdotool key o
    sleep 3
    xdotool key p
    sleep 0.5
    clock_time
}

# Show 1, the systems at rest, dly 0, a row of clocks.
to_show_1_with_clocks() {
    stop_automatic_show
    back_to_start_state
    xdotool key K
    sleep 0.5
}

# Fails unless the time read is within 25 % of expected.
expect_time_near() {
    awk -v t="$1" -v e="$2" 'BEGIN { exit !(t != "" && t > 0.75 * e && t < 1.25 * e) }' ||
        fail "$3: the clocks read '$1' after 3 s, expected about $2"
}

start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
to_show_1_with_clocks
dt=0.01
paced=$(time_after_3_seconds)
expect_time_near "$paced" "$(awk -v dt=$dt 'BEGIN { print 3 * 60 * dt }')" "paced, dly 0"

# W x10: dly 10 adds 10 ms to each frame of 16.7 ms.
xdotool key P W W W W W W W W W W
sleep 0.5
slowed=$(time_after_3_seconds)
expect_time_near "$slowed" "$(awk -v dt=$dt 'BEGIN { print 3 * dt * 1000 / (1000 / 60 + 10) }')" "paced, dly 10"
kill "$pid"
wait "$pid" 2>/dev/null

start_program "KALVOREN 11.7.2b ZEB 800x600" env GRX20PACE=0 "$program"
to_show_1_with_clocks
unpaced=$(time_after_3_seconds)
awk -v t="$unpaced" -v p="$paced" 'BEGIN { exit !(t != "" && t > 5 * p) }' ||
    fail "with GRX20PACE=0 the clocks read '$unpaced' after 3 s, not much more than the paced $paced"
echo "pace window test passed: $paced paced, $slowed with dly 10, $unpaced unpaced"
