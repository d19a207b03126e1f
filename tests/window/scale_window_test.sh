#!/bin/bash
# The window shown at a whole scale (GRX20SCALE): the probe's picture at
# scale 2 is its picture at scale 1 with every pixel doubled, cursor and
# all, and a click anywhere in a doubled pixel reports that screen pixel;
# the program itself gets the same commands from the same clicks at both
# scales; a refused setting falls back to 1 with a warning.
set -u
probe=$1
program=$2
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb 2048x1536   # room for 1600 x 1200

title="KALVOREN 11.7.2b ZEB 800x600"

# The standard state before the clicks: the space bar stops the automatic
# show and its set-up takes about a second.  (The lib's stop_automatic_show
# reads pixels at scale 1.)
leave_automatic_show() {
    timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
    xdotool key space
    sleep 3
}

# Ends the program under test as a user would: Esc, then y.
exit_program() {
    timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
    xdotool key Escape
    sleep 0.5
    xdotool key y
    wait_exit "$pid"
    [ "$status" = "0" ] || fail "Esc y gave status $status"
}

# Zero when image A is image B; otherwise how many pixels differ.
differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# ---- the probe: the picture, the cursor and clicks, at scale 1 then 2.
"$probe" >"$work/out" 2>"$work/err" &
pid=$!
wait_for_line "$work/out" '^ready'
window_id "Probe 800x600"
xdotool mousemove --window "$id" 400 500
wait_for_pixel "$id" 401 502 "255,200,0"
screenshot "$id" && cp "$work/shot.png" "$work/probe1.png" || fail "no screenshot at scale 1"
xdotool click 1
wait_for_line "$work/out" '^press 400 500$'
kill "$pid"; wait "$pid" 2>/dev/null

GRX20SCALE=2 "$probe" >"$work/out" 2>"$work/err" &
pid=$!
wait_for_line "$work/out" '^ready'
window_id "Probe 800x600"
[ "$(window_size "$id")" = "1600x1200" ] || fail "window size at scale 2: $(window_size "$id")"
xdotool mousemove --window "$id" 801 1001   # inside the block of screen pixel (400, 500)
wait_for_pixel "$id" 803 1005 "255,200,0"
screenshot "$id" || fail "no screenshot at scale 2"
convert "$work/probe1.png" -sample 200% "$work/probe1x2.png"
n=$(differing_pixels "$work/shot.png" "$work/probe1x2.png")
[ "$n" = "0" ] || fail "the probe at scale 2 is not its scale-1 picture doubled: $n pixels differ"
xdotool click 1
wait_for_line "$work/out" '^press 400 500$'
xdotool mousemove --window "$id" 1599 1199 click 1
wait_for_line "$work/out" '^press 799 599$'
kill "$pid"; wait "$pid" 2>/dev/null

GRX20SCALE=fifty "$probe" >"$work/out" 2>"$work/err" &
pid=$!
wait_for_line "$work/out" '^ready'
window_id "Probe 800x600"
[ "$(window_size "$id")" = "800x600" ] || fail "a refused factor gave a window of $(window_size "$id")"
grep -q 'GRX20SCALE=fifty' "$work/err" || fail "no warning for GRX20SCALE=fifty: $(cat "$work/err")"
kill "$pid"; wait "$pid" 2>/dev/null

# ---- the program: the same clicks at both scales give the same panel.
# Screen points: +W at the top of the delay group, wave 1 (first column,
# second row), and > (the outgoing component).
clicks="466 459  45 467  558 503"

# Runs the program at scale $1, clicks the points, and leaves the panel
# (rows 404 to 599) in $work/panel$1.png.
panel_after_clicks() {
    local scale=$1
    GRX20SCALE=$scale start_program "$title" "$program"
    leave_automatic_show
    [ "$(window_size "$id")" = "$((800 * scale))x$((600 * scale))" ] || fail "window size at scale $scale: $(window_size "$id")"
    screenshot "$id" || fail "no screenshot at scale $scale"
    convert "$work/shot.png" -crop "$((800 * scale))x$((196 * scale))+0+$((404 * scale))" +repage "$work/before$scale.png"
    set -- $clicks
    while [ $# -gt 0 ]; do
        # One window pixel into the doubled pixel: any of its window pixels is that screen pixel.
        xdotool mousemove --window "$id" $(($1 * scale + scale - 1)) $(($2 * scale + scale - 1)) click 1
        sleep 0.3
        shift 2
    done
    sleep 1
    screenshot "$id" || fail "no screenshot at scale $scale"
    convert "$work/shot.png" -crop "$((800 * scale))x$((196 * scale))+0+$((404 * scale))" +repage "$work/panel$scale.png"
    n=$(differing_pixels "$work/before$scale.png" "$work/panel$scale.png")
    [ "$n" != "0" ] || fail "the clicks at scale $scale changed nothing on the panel"
    exit_program
}

panel_after_clicks 1
panel_after_clicks 2
convert "$work/panel1.png" -sample 200% "$work/panel1x2.png"
n=$(differing_pixels "$work/panel2.png" "$work/panel1x2.png")
[ "$n" = "0" ] || fail "the panel after the clicks at scale 2 is not the scale-1 panel doubled: $n pixels differ"
echo "scale window test passed"
