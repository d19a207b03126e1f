#!/bin/bash
# The CPU the whole program takes in its window under Xvfb, as a share of
# one core over 10 s each: frozen with p, animating show 1, and show 7 in
# the 1024 x 768 screen with its three systems; then show 1 again with
# GRX20PACE=0, the loop not paced to the display.
#   bench/cpu_usage.sh build/kalvoren [SECONDS]
set -u
program=$1
seconds=${2:-10}
. "$(dirname "$0")/../tests/window/xvfb_lib.sh"
start_xvfb 1280x1024

ticks_per_second=$(getconf CLK_TCK)

# User and system CPU of the process so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Prints the share of a core the program took over the next `seconds`.
measure() {
    sleep 1   # the state settles: its readouts drawn, its first frames shown
    local before after
    before=$(cpu_ticks)
    sleep "$seconds"
    after=$(cpu_ticks)
    awk -v t="$((after - before))" -v hz="$ticks_per_second" -v s="$seconds" -v what="$1" \
        'BEGIN { printf "%-40s %5.1f %% of a core\n", what, 100 * t / hz / s }'
}

# The standard state (show 3, 800 x 600, three systems moving).
start_standard() {
    start_program "KALVOREN 11.7.2b ZEB 800x600" env "$@" "$program"
    stop_automatic_show
}

start_standard GRX20PACE=1
xdotool key p
measure "frozen (p), show 3, 800x600"
xdotool key P F5 F5 F5 F5 F5
measure "show 1, 800x600"
xdotool key F4
window_id "KALVOREN 11.7.2b ZEB 1024x768"
xdotool key F4 F4 F4 F4 F4 F4
measure "show 7, 1024x768, three systems"
kill "$pid"
wait "$pid" 2>/dev/null

start_standard GRX20PACE=0
xdotool key F5 F5 F5 F5 F5
measure "show 1, 800x600, GRX20PACE=0"
