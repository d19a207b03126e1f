#!/bin/bash
# F12 and Shift+F12 typed in the real window: a PNG of the whole screen
# with the program's palette, then a red REC in the help area's first line
# while the clip records and an animated GIF of the animation area once it
# ends, both in XDG_PICTURES_DIR.
set -u
program=$1
. "$(dirname "$0")/xvfb_lib.sh"

start_xvfb
pictures="$work/pictures"
mkdir "$pictures"
XDG_PICTURES_DIR="$pictures" start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
stop_automatic_show

xdotool key F12
eventually '[ -n "$(ls "$pictures"/kalvoren-*.png 2>/dev/null)" ]' "F12 wrote no picture"
png=$(ls "$pictures"/kalvoren-*.png)
[ "$(identify -format '%wx%h %[png:IHDR.color-type-orig]' "$png")" = "800x600 3" ] ||
    fail "the picture is $(identify -format '%wx%h colour type %[png:IHDR.color-type-orig]' "$png"), not 800x600 indexed"
grep -q "Image enregistrée : $png" "$work/err" || fail "the error stream does not say where the picture went"

xdotool key shift+F12
eventually '[ "$(count_colour "$id" 0 536 40 16 "255,0,0")" -gt 0 ]' "no red REC in the help area"
sleep 1.5
xdotool key shift+F12
eventually '[ -n "$(ls "$pictures"/kalvoren-*.gif 2>/dev/null)" ]' "Shift+F12 again wrote no clip"
gif=$(ls "$pictures"/kalvoren-*.gif)
frames=$(identify "$gif" | wc -l)
[ "$frames" -gt 10 ] || fail "the clip of 1.5 s has $frames frames"
[ "$(identify -format '%W %H\n' "$gif" | sort -u)" = "800 392" ] || fail "the clip is not the 800 x 392 animation area"
[ -z "$(ls -A "$pictures" | grep -v '^kalvoren-')" ] || fail "a temporary file was left: $(ls -A "$pictures")"
echo "pictures window test passed"
