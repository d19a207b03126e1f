#!/bin/bash
# SDL failing after the window opened, made to fail by a preloaded shim: the
# program is not left with a blank or frozen window but ends, with SDL's
# reason on the error stream and status 1, as when no window can be opened.
set -u
probe=$1
shim=$2
. "$(dirname "$0")/xvfb_lib.sh"
# The shim comes first in the library order, before the sanitizers' runtime.
export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"

start_xvfb

# Runs the probe in MODE with the shim, sets pid and id once it is ready.
start_probe() {
    LD_PRELOAD="$shim" SDL_FAIL_UPDATE_FILE="$work/refuse-update" "$probe" "$1" >"$work/out" 2>"$work/err" &
    pid=$!
    wait_for_line "$work/out" '^ready'
    window_id "Probe 800x600"
    wait_for_pixel "$id" 5 5 "0,0,140"
}

# Waits for the probe's end: status 1 and the one line MESSAGE on its error
# stream.
expect_failure_end() {
    wait_exit $pid
    pid=
    [ "$status" = "1" ] || fail "$2: status $status"
    [ "$(cat "$work/err")" = "$1" ] || fail "$2: the error stream was '$(cat "$work/err")'"
}

# A refused update while the picture is repainted for the moving cursor.
start_probe ask
touch "$work/refuse-update"
xdotool mousemove --window "$id" 300 500
expect_failure_end "graphics: could not show the picture in the window: window update refused by the test" \
    "a refused window update"
rm -f "$work/refuse-update"

# A mode set whose new surface cannot be made: the program thread waiting
# for the mode ends rather than waiting for ever.
start_probe resize
xdotool mousemove --window "$id" 300 500 click 1
expect_failure_end "graphics: could not resize the window to 640 x 480: no surface of 640 x 480 for the test" \
    "a refused mode set"
grep -q '^resized' "$work/out" && fail "the mode set returned: $(cat "$work/out")"
echo "window failure test passed"
