#!/bin/bash
# The program in English under an English locale (800 x 600 screen): the
# automatic show's banner and the help's first line, the caption of show 1,
# and the exit prompt; then, under a French locale and with KALVOREN_LANG=fr
# under the English one, the texts in French.
set -u
program=$1
text_image=$2
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

red="255,0,0" grey="128,128,128" brown="140,100,40" black="0,0,0" back="0,0,60"

# Whether the window's part at (X, Y) shows TEXT in FONT, FOREGROUND on
# BACKGROUND.
reads() {
    local x=$1 y=$2 text=$3 font=$4 fg=$5 bg=$6 size
    "$text_image" "$text" "$work/expected.png" "$font" "$fg" "$bg" || fail "text_image could not draw '$text'"
    size=$(identify -format "%wx%h" "$work/expected.png")
    screenshot "$id" || return 1
    convert "$work/shot.png" -crop "${size}+$x+$y" +repage "$work/part.png"
    [ "$(compare -metric AE "$work/part.png" "$work/expected.png" null: 2>&1)" = "0" ]
}

LANG=en_US.UTF-8 start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
eventually 'reads 0 536 "Stop the demo: SPACE bar. Faster, slower, larger screen ...: w,W,F4 ..." 8x16 $red $back' \
    "the automatic show's banner is not in English"
eventually 'reads 0 552 "Version 11.7.2b.W. Window mode. Keys pg-up,pg-down scroll this text." 8x16 $grey $back' \
    "the help's first line is not in English"
eventually 'reads 728 404 "Show 1/7." 6x8 $brown $back && reads 728 413 "Line wave." 6x8 $brown $back' \
    "the caption of show 1 is not in English"

# (The set-up message is over before a screenshot can catch it: the unit
# tests read it on the memory driver.)
stop_automatic_show

xdotool key Escape
eventually 'reads 256 172 "Exit ? (y/n)" 24x48 $red $black' "no exit prompt"
xdotool key y
wait_exit "$pid"
[ "$status" = 0 ] || fail "the program ended with status $status after y"

# A French locale, as the default environment: the French texts.
LANG=fr_FR.UTF-8 start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
eventually 'reads 0 536 "Stopper la démo.: barre ESPACE. Accélérer, ralentir, agrandir ...: w,W,F4 ..." 8x16 $red $back' \
    "the banner is not in French under LANG=fr_FR.UTF-8"
kill "$pid"
wait "$pid" 2>/dev/null

# KALVOREN_LANG=fr ahead of the English locale.
KALVOREN_LANG=fr LANG=en_US.UTF-8 start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
eventually 'reads 0 536 "Stopper la démo.: barre ESPACE. Accélérer, ralentir, agrandir ...: w,W,F4 ..." 8x16 $red $back' \
    "the banner is not in French under KALVOREN_LANG=fr"
eventually 'reads 0 552 "Version 11.7.2b.W. Mode fenêtre. Touches pg-up,pg-down pour bouger ce texte." 8x16 $grey $back' \
    "the help's first line is not in French under KALVOREN_LANG=fr"
# The French caption's thirteenth character falls beyond the screen's edge.
eventually 'reads 728 404 "Show 1/7.Ond" 6x8 $brown $back' "the caption is not in French under KALVOREN_LANG=fr"
timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
xdotool key Escape
eventually 'reads 256 172 "Exit ? (y/n)" 24x48 $red $black' "no exit prompt in French"
xdotool key y
wait_exit "$pid"
[ "$status" = 0 ] || fail "the program ended with status $status after y"
echo "language window test passed"
