#!/bin/bash
# The caption block in the real window: F5 in the 800 x 600 screen steps
# through the seven shows, each named by its own brown caption right of
# the S2 group, and the eighth press comes back to the caption of show 1.
set -u
program=$1
. "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

start_program "KALVOREN 11.7.2b ZEB 800x600" "$program"
stop_automatic_show
timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"

# The block: from (728, 404) to the right edge, five lines of the 6 x 8 font.
caption() { region_signature "$id" 728 404 72 44; }
eventually '[ "$(count_colour "$id" 728 404 72 44 "140,100,40")" -gt 50 ]' "no brown caption beside the S2 group"

seen=("$(caption)")
for show in 2 3 4 5 6 7; do
    previous=${seen[-1]}
    xdotool key F5
    eventually '[ "$(caption)" != "$previous" ]' "the caption did not change for show $show"
    # A second look, in case the first screenshot caught the block half drawn.
    sleep 0.3
    current=$(caption)
    for other in "${seen[@]}"; do
        [ "$current" != "$other" ] || fail "show $show has the caption of an earlier show"
    done
    [ "$(count_colour "$id" 728 404 72 44 "140,100,40")" -gt 50 ] || fail "no brown caption in show $show"
    seen+=("$current")
done

xdotool key F5
eventually '[ "$(caption)" = "${seen[0]}" ]' "after show 7 the caption is not that of show 1 again"
echo "captions window test passed"
