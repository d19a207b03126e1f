#!/bin/bash
# The built program's command line: --help and --version end at once with
# their texts and status 0, any other argument is refused in one line with
# status 2, and without a display the program says so in one line of its own
# and ends with status 1.
set -uf
program=$1
source_dir=$2
page=$source_dir/desktop/kalvoren.1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME ARGS...: the program with ARGS, its streams in $work/NAME.out and
# $work/NAME.err, its status in $status.  No run may open a window.
run() {
    name=$1
    shift
    timeout 20 "$@" >"$work/$name.out" 2>"$work/$name.err"
    status=$?
}

expect() {  # expect NAME STATUS FILE TEXT: the status and one stream's whole text
    [ "$status" = "$2" ] || fail "$1: status $status, not $2 (error stream: $(cat "$work/$1.err"))"
    [ "$(cat "$3")" = "$4" ] || fail "$1: '$(cat "$3")', not '$4'"
}

# The help: on the standard output alone, naming every variable the
# program reads and where the keys are explained.
run help "$program" --help
expect help 0 "$work/help.err" ""
help=$(cat "$work/help.out")
case "$help" in "Usage: kalvoren "*) ;; *) fail "the help does not start with its usage: $help" ;; esac
variables=$(grep -rhoE 'getenv\("[A-Z0-9_]+"\)' "$source_dir/src" | sed -E 's/.*"(.*)".*/\1/' | sort -u)
[ -n "$variables" ] || fail "no variable read in $source_dir/src"
manual=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for word in $variables --help --version; do
    case "$help" in *"$word"*) ;; *) fail "the help does not name $word" ;; esac
    case "$manual" in *"$word"*) ;; *) fail "the manual page does not name $word" ;; esac
done
for word in "man kalvoren" "help area" PgUp PgDn; do
    case "$help" in *"$word"*) ;; *) fail "the help does not say '$word'" ;; esac
done

# The version: the same as the manual page's header.
page_version=$(sed -nE 's/^\.TH KALVOREN 1 "[^"]*" "KALVOREN ([^"]+)".*/\1/p' "$page")
[ -n "$page_version" ] || fail "no version in the manual page's header"
run version "$program" --version
expect version 0 "$work/version.out" "kalvoren $page_version"
expect version 0 "$work/version.err" ""

# Refused arguments: one line on the error stream, nothing else.
hint="(kalvoren --help lists the options)"
while read -r argument line; do
    run refused "$program" "$argument"
    expect refused 2 "$work/refused.err" "$line $hint"
    expect refused 2 "$work/refused.out" ""
done <<'CASES'
--bogus kalvoren: unknown option '--bogus'
-x kalvoren: unknown option '-x'
show kalvoren: unexpected argument 'show'
CASES

# Lessons: a file that cannot be read, a wrong line, or a record file that
# exists is one line on the error stream and status 2, before any window
# (there is no display here: opening one would end with status 1).
printf 'say Bonjour\nUp x3 /1\nUpp\n' >"$work/bad.txt"
printf 'K\n' >"$work/kept.txt"
lesson_env="env -u GRX20DRV -u DISPLAY -u WAYLAND_DISPLAY"
while IFS='|' read -r name arguments line; do
    status=$(cd "$work" && timeout 20 $lesson_env "$program" $arguments >"$work/$name.out" 2>"$work/$name.err"; echo $?)
    expect "$name" 2 "$work/$name.err" "$line"
    expect "$name" 2 "$work/$name.out" ""
done <<'CASES'
missing|--lesson absent.txt|kalvoren: cannot read the lesson 'absent.txt': No such file or directory
folder|--lesson .|kalvoren: cannot read the lesson '.': Is a directory
bad_line|--lesson bad.txt|bad.txt:3:1: unknown key "Upp"
exists|--record kept.txt|kalvoren: cannot record to 'kept.txt': File exists (--force writes over it)
no_folder|--record absent/new.txt|kalvoren: cannot record to 'absent/new.txt': No such file or directory
CASES
[ "$(cat "$work/kept.txt")" = "K" ] || fail "the kept record file was written over"

# No display: the program's own line first and alone, whatever SDL and the
# window system's libraries would say, and status 1.
mkdir "$work/runtime"
no_display="kalvoren: cannot open a window: no display (is DISPLAY set?)"
quiet_env="env -u GRX20DRV -u GRX20SCALE -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"
run no_display $quiet_env -u DISPLAY -u XDG_RUNTIME_DIR "$program"
expect no_display 1 "$work/no_display.err" "$no_display"
run empty_display $quiet_env -u XDG_RUNTIME_DIR DISPLAY= "$program"
expect empty_display 1 "$work/empty_display.err" "$no_display"
run no_compositor $quiet_env -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" "$program"
expect no_compositor 1 "$work/no_compositor.err" "$no_display"
# A display named but out of reach (no X server answers on :4711).
run unreachable $quiet_env -u XDG_RUNTIME_DIR DISPLAY=:4711 "$program"
expect unreachable 1 "$work/unreachable.err" "kalvoren: cannot open a window: the display :4711 cannot be reached"
echo "command line test passed"
