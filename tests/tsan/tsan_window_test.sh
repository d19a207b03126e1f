#!/bin/bash
# The window thread under ThreadSanitizer: the graphics layer's window test,
# then a stress of the hand-over while xdotool moves the mouse and types.
# Any report of the sanitizer fails the test.
#   tsan_window_test.sh WINDOW_TEST PROBE SEND_CLOSE STRESS
set -u
window_test=$1
probe=$2
send_close=$3
stress=$4
reports=$(mktemp -d)
export TSAN_OPTIONS="log_path=$reports/tsan second_deadlock_stack=1 halt_on_error=0"

check_reports() {
    if ls "$reports"/tsan.* >/dev/null 2>&1; then
        echo "FAIL: ThreadSanitizer reported, $1:" >&2
        head -n 80 "$reports"/tsan.* >&2
        exit 1
    fi
}

"$window_test" "$probe" "$send_close" || { check_reports "in the window test"; exit 1; }
check_reports "in the window test"

. "$(dirname "$0")/../window/xvfb_lib.sh"
start_xvfb
"$stress" 6000 >"$work/out" 2>"$work/err" &
pid=$!
wait_for_line "$work/out" '^ready'
window_id "Stress"
for i in $(seq 40); do
    xdotool mousemove --window "$id" $((i * 13 % 600)) $((i * 29 % 440)) click 1 key --delay 5 a Up F5 2>/dev/null
    kill -0 $pid 2>/dev/null || break
done
wait_exit $pid
[ "$status" = "0" ] || fail "the stress ended with status $status"
grep -q '^done' "$work/out" || fail "the stress did not finish: $(cat "$work/out")"
check_reports "in the stress"
rm -rf "$reports"
echo "no report: $(cat "$work/out" | tail -n1)"
