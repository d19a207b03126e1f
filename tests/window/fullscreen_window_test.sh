#!/bin/bash
# Projectors: GRX20SCALE=auto takes the largest whole factor whose window
# fits the display, a factor that does not fit is lowered with one warning,
# and F11 shows the picture over the whole display at the largest whole
# factor that fits, centred on black, where clicks still land on their
# buttons.  On a 1920x1080 and a 1280x1024 display.
set -u
program=$1
. "$(dirname "$0")/xvfb_lib.sh"

# The window's place and size as "x y width height".
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Fails unless the window lies inside the display of $display_w x $display_h.
expect_window_fits() {
    set -- $(window_geometry "$id")
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$display_w" ] && [ $(($2 + $4)) -le "$display_h" ] ||
        fail "the window at $1,$2 of $3 x $4 does not fit the $display_w x $display_h display"
}

# Fails unless the rectangle W x H at (X, Y) of the display is a picture
# enlarged by the whole factor F: every F x F block of one colour.
expect_enlarged() {
    import -window root "$work/root.png" || fail "no screenshot of the display"
    convert "$work/root.png" -crop "$3x$4+$1+$2" +repage "$work/picture.png"
    convert "$work/picture.png" -sample "$((100 / $5))%" -sample "$(($5 * 100))%" "$work/blocks.png"
    n=$(compare -metric AE "$work/picture.png" "$work/blocks.png" null: 2>&1 || true)
    [ "$n" = "0" ] || fail "the $3 x $4 picture at $1,$2 is not enlarged by $5: $n pixels differ"
}

# Clicks screen pixel (X, Y) of a picture shown at factor F from window pixel (OX, OY).
click_screen_pixel() {
    xdotool mousemove --window "$id" $(($4 + $1 * $3 + $3 - 1)) $(($5 + $2 * $3 + $3 - 1)) click 1
}

# The largest whole factor at which W x H fits the display.
largest_factor() {
    local f=$((display_w / $1)) g=$((display_h / $2))
    [ "$g" -lt "$f" ] && f=$g
    echo "$f"
}

check_display() {
    display=$1
    display_w=${display%x*}
    display_h=${display#*x}
    start_xvfb "$display"

    # auto: 800 x 600 at its largest factor; the small screen, F1, at its own.
    GRX20SCALE=auto start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
    f=$(largest_factor 800 600)
    [ "$(window_size "$id")" = "$((800 * f))x$((600 * f))" ] || fail "auto on $display: a window of $(window_size "$id")"
    expect_window_fits
    stop_automatic_show
    xdotool key F1
    f=$(largest_factor 320 200)
    eventually '[ "$(window_size "$id")" = "$((320 * f))x$((200 * f))" ]' "auto on $display: F1 gave $(window_size "$id"), not factor $f"
    expect_window_fits
    set -- $(window_geometry "$id")
    sleep 0.5
    expect_enlarged "$1" "$2" "$3" "$4" "$f"
    [ -s "$work/err" ] && fail "auto warned: $(cat "$work/err")"
    kill "$pid"; wait "$pid" 2>/dev/null

    # A factor too large for the display is lowered, with one line saying so.
    GRX20SCALE=3 start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
    f=$(largest_factor 800 600)
    [ "$(window_size "$id")" = "$((800 * f))x$((600 * f))" ] || fail "GRX20SCALE=3 on $display: a window of $(window_size "$id")"
    expect_window_fits
    [ "$(grep -c 'GRX20SCALE=3' "$work/err")" = "1" ] || fail "no single warning for GRX20SCALE=3: $(cat "$work/err")"

    # F11: the whole display, the picture centred at its largest factor.
    stop_automatic_show
    xdotool key F11
    eventually '[ "$(window_size "$id")" = "$display" ]' "F11 on $display gave a window of $(window_size "$id")"
    expect_window_fits
    x=$(((display_w - 800 * f) / 2)) y=$(((display_h - 600 * f) / 2))
    sleep 0.5
    expect_enlarged "$x" "$y" $((800 * f)) $((600 * f)) "$f"
    expect_pixel "$id" 0 0 "0,0,0"
    expect_pixel "$id" $((display_w - 1)) $((display_h - 1)) "0,0,0"
    # A click on F3 gives 640 x 480, still over the whole display.
    click_screen_pixel 591 460 "$f" "$x" "$y"
    eventually '[ "$(window_title "$id")" = "KALVOREN 11.7.2b ZEB 640x480-1" ]' "a click on F3 in full screen gave $(window_title "$id")"
    [ "$(window_size "$id")" = "$display" ] || fail "F3 left full screen: $(window_size "$id")"
    f=$(largest_factor 640 480)
    x=$(((display_w - 640 * f) / 2)) y=$(((display_h - 480 * f) / 2))
    sleep 0.5
    expect_enlarged "$x" "$y" $((640 * f)) $((480 * f)) "$f"
    # ... and at that factor a click on F5 gives 800 x 600 again.
    click_screen_pixel 624 355 "$f" "$x" "$y"
    eventually '[ "$(window_title "$id")" = "KALVOREN 11.7.2b ZEB 800x600" ]' "a click on F5 in full screen gave $(window_title "$id")"
    # F11 again: the window, inside the display.
    xdotool key F11
    f=$(largest_factor 800 600)
    eventually '[ "$(window_size "$id")" = "$((800 * f))x$((600 * f))" ]' "F11 back on $display gave $(window_size "$id")"
    expect_window_fits
    kill "$pid"; wait "$pid" 2>/dev/null
    cleanup
    trap - EXIT
    pid=
}

check_display 1920x1080
check_display 1280x1024
echo "full screen window test passed"
