# Helpers for the tests that drive a real window under Xvfb with xdotool.
# Source it; it starts a private X server and stops it on exit.

# Under the sanitizers, the system's X11, D-Bus and SDL libraries leave a few
# allocations behind at exit: leaks are checked on the memory driver instead.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The program speaks the language of the environment: the tests read its
# French texts, whatever the locale of the shell that runs them.
unset KALVOREN_LANG LANGUAGE LC_ALL LC_MESSAGES LANG

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${work:-}" ] && [ -s "$work/err" ]; then
        echo "--- the program's error stream:" >&2
        head -n 60 "$work/err" >&2
    fi
    exit 1
}

# Stops the program under test and the X server.  Only the test's own shell
# does: a subshell that inherits the exit trap must not.
cleanup() {
    [ "$BASHPID" = "$$" ] || return 0
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}

# start_xvfb [WIDTHxHEIGHT]: the X screen's size, 1280x1024 unless given.
start_xvfb() {
    work=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    trap cleanup EXIT
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb does not answer on $DISPLAY"
}

# Waits until FILE holds a line matching PATTERN (about 10 seconds at most).
wait_for_line() {
    for _ in $(seq 100); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no line '$2' in $1: $(cat "$1")"
}

# Sets id to the window titled exactly TITLE (20 seconds at most).
window_id() {
    for _ in $(seq 200); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && return 0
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

# A screenshot of window ID into $work/shot.png; a busy X server can refuse
# one, so it is tried a few times.
screenshot() {
    for _ in 1 2 3 4 5; do
        import -window "$1" "$work/shot.png" 2>/dev/null && return 0
        sleep 0.2
    done
    return 1
}

# The colour of the window's pixel (X, Y) as "r,g,b", from a screenshot.
pixel_at() {
    screenshot "$1" || return 0
    convert "$work/shot.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Starts the program under test (its arguments after the title), sets pid
# and id, and waits until the window titled TITLE shows its first frame.
start_program() {
    title=$1
    shift
    "$@" >"$work/out" 2>"$work/err" &
    pid=$!
    window_id "$title"
    wait_for_pixel "$id" 10 10 "0,0,140"
}

# Runs the shell condition COND until it holds (20 seconds at most), or
# fails with MESSAGE.
eventually() {
    for _ in $(seq 100); do
        eval "$1" && return 0
        sleep 0.2
    done
    fail "$2"
}

# Waits (20 seconds at most) until the window's pixel (X, Y) is "r,g,b".
wait_for_pixel() {
    for _ in $(seq 100); do
        [ "$(pixel_at "$1" "$2" "$3")" = "$4" ] && return 0
        sleep 0.2
    done
    fail "pixel ($2, $3) never became $4"
}

expect_pixel() {
    got=$(pixel_at "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "pixel ($2, $3) is $got, expected $4"
}

# Waits (30 seconds at most) for process PID, a child of this shell, and
# sets status to its exit status; a program that does not end is killed
# and reported.  The watchdog keeps no output open, so it never holds up
# the test runner.
wait_exit() {
    # A shell of its own, not a subshell: a subshell would run this
    # script's exit trap (stopping the X server) when it is killed.
    bash -c "sleep 30; kill -9 $1" >/dev/null 2>&1 &
    watchdog=$!
    wait "$1"
    status=$?
    kill "$watchdog" 2>/dev/null
    [ "$status" = "137" ] && fail "the program did not end"
    return 0
}

# A signature of the window's rectangle W x H at (X, Y), from a screenshot.
region_signature() {
    screenshot "$1" || return 0
    convert "$work/shot.png" -crop "$4x$5+$2+$3" +repage -format "%#" info:
}

# How many pixels of colour "r,g,b" the rectangle W x H at (X, Y) holds.
count_colour() {
    screenshot "$1" || { echo 0; return 0; }
    convert "$work/shot.png" -crop "$4x$5+$2+$3" +repage -format %c histogram:info: |
        awk -v want="($6)" '{ gsub(/ /, ""); if (index($0, want) > 0) { split($0, a, ":"); n += a[1] } } END { print n + 0 }'
}

# The program starts in its automatic show: the space bar stops it, the red
# banner leaves the help area at once (800 x 600 screen), and the set-up
# message at the top stays until the set-up is over and frames come again.
stop_automatic_show() {
    timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
    xdotool key space
    eventually '[ "$(count_colour "$id" 0 536 634 16 "255,0,0")" = 0 ]' "the space bar left the banner"
    eventually '[ "$(count_colour "$id" 248 0 304 16 "255,200,0")" = 0 ]' "the set-up did not end"
}

# From the standard state (show 3, wave b, dly 1, the systems moving, S2
# and clocks placed) back to the start's values where the tests read them:
# the systems at rest and no clock (i), dly 0, show 1, wave 3.
back_to_start_state() {
    xdotool key i w F5 F5 F5 F5 F5 3
    sleep 0.5
}
