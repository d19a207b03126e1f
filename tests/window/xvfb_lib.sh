# Helpers for the tests that drive a real window under Xvfb with xdotool.
# Source it; it starts a private X server and stops it on exit.

# Under the sanitizers, the system's X11, D-Bus and SDL libraries leave a few
# allocations behind at exit: leaks are checked on the memory driver instead.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_xvfb() {
    work=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
}

# Waits until FILE holds a line matching PATTERN (about 10 seconds at most).
wait_for_line() {
    for _ in $(seq 100); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no line '$2' in $1: $(cat "$1")"
}

# The id of the window titled exactly TITLE.
window_id() {
    for _ in $(seq 50); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.1
    done
    fail "no window titled '$1'"
}

window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

window_title() {
    xprop -id "$1" WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//'
}

# The colour of the window's pixel (X, Y) as "r,g,b", from a screenshot.
pixel_at() {
    import -window "$1" "$work/shot.png" 2>/dev/null || fail "no screenshot"
    convert "$work/shot.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

expect_pixel() {
    got=$(pixel_at "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "pixel ($2, $3) is $got, expected $4"
}

# Waits for process PID, a child of this shell, and sets status to its exit
# status.  The programs under test end by themselves; the test's time limit
# guards the rest.
wait_exit() {
    wait "$1"
    status=$?
}
