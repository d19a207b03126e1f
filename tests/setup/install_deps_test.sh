#!/bin/sh
# The package installer against stand-ins for dpkg-query, id, apt-get and
# sudo on a PATH of its own: which packages each job asks for, and how it
# gets root (itself, sudo, or the line printed for the user to run).
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/log

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir "$work/bin"
for tool in dirname sed grep env; do
    ln -s "$(command -v $tool)" "$work/bin/$tool"
done
stand_in() {
    printf '#!/bin/sh\n%s\n' "$2" > "$work/bin/$1"
    chmod +x "$work/bin/$1"
}
# No package installed unless INSTALLED=all; the user id is USER_ID.
stand_in dpkg-query '[ "$INSTALLED" = all ] && echo "install ok installed"'
stand_in id 'echo "$USER_ID"'
stand_in apt-get "echo \"apt-get \$*\" >> $log"
stand_in npm 'exit 0'

# Runs the installer: USER_ID, sudo (yes/no), INSTALLED (all/none), then
# its arguments; sets status, out (stdout and stderr) and calls (the log).
run_installer() {
    user_id=$1 sudo=$2 installed=$3
    shift 3
    rm -f "$work/bin/sudo" "$log"
    [ "$sudo" = no ] || stand_in sudo "echo \"sudo \$*\" >> $log"
    out=$(USER_ID=$user_id INSTALLED=$installed PATH="$work/bin" /bin/sh "$script" "$@" 2>&1)
    status=$?
    calls=$(cat "$log" 2>/dev/null)
}

# has TEXT WORDS...: every word in TEXT; lacks TEXT WORDS...: none of them.
# TEXT's lines and runs of blanks become single spaces.
spaced() {
    echo " $(echo "$1" | tr -s '[:space:]' ' ') "
}
has() {
    text=$(spaced "$1")
    shift
    for word in "$@"; do
        case $text in *" $word "*) ;; *) fail "'$word' missing from: $text" ;; esac
    done
}
lacks() {
    text=$(spaced "$1")
    shift
    for word in "$@"; do
        case $text in *" $word "*) fail "'$word' in: $text" ;; esac
    done
}

run_packages="cmake make g++ libsdl2-dev zlib1g-dev libsleef-dev console-setup-linux xfonts-base"
web_packages="emscripten nodejs"
test_packages="libgtest-dev libbenchmark-dev libx11-dev xvfb xdotool x11-utils imagemagick dpkg-dev man-db chromium"

# The dry run of a job on a machine without any package, as root: one
# apt-get line with the packages wanted and none of the others; nothing run.
dry_run_case() {
    job=$1 wanted=$2 unwanted=$3
    run_installer 0 no none --dry-run "$job"
    [ "$status" = 0 ] || fail "--dry-run $job: status $status: $out"
    [ -z "$calls" ] || fail "--dry-run $job ran: $calls"
    line=$(echo "$out" | head -n 1)
    case $line in "apt-get install -y --no-install-recommends "*) ;; *) fail "--dry-run $job printed: $out" ;; esac
    has "$line" $wanted
    lacks "$line" $unwanted
}
dry_run_case run "$run_packages" "$web_packages $test_packages"
dry_run_case web "$run_packages $web_packages" "$test_packages"
dry_run_case test "$run_packages $web_packages $test_packages" ""

# The run job for real, as root, as a user with sudo: apt-get update then
# install, each call through the runner given (none: apt-get itself).
root_case() {
    user_id=$1 sudo=$2 runner=${3:+$3 }
    run_installer "$user_id" "$sudo" none run
    [ "$status" = 0 ] || fail "run as $user_id, sudo $sudo: status $status: $out"
    [ "$(echo "$calls" | head -n 1)" = "${runner}apt-get update -qq" ] || fail "as $user_id, sudo $sudo, the calls: $calls"
    install_call=$(echo "$calls" | sed -n 2p)
    case $install_call in "$runner"*"apt-get install "*) ;; *) fail "as $user_id, sudo $sudo, the install: $calls" ;; esac
    has "$install_call" $run_packages
}
root_case 0 no ""
root_case 0 yes ""
root_case 1000 yes sudo

# A user without sudo: the line to run as root, status 1, nothing run.
run_installer 1000 no none run
[ "$status" = 1 ] || fail "a user without sudo: status $status: $out"
[ -z "$calls" ] || fail "a user without sudo ran: $calls"
line=$(echo "$out" | tail -n 1)
case $line in "apt-get install -y --no-install-recommends "*) ;; *) fail "a user without sudo was told: $out" ;; esac
has "$line" $run_packages

# Nothing missing: nothing printed, nothing run, even without root.
run_installer 1000 no all test
if [ "$status" != 0 ] || [ -n "$out" ] || [ -n "$calls" ]; then
    fail "all installed: status $status: $out $calls"
fi

# A job it does not know, or none: the usage, status 2.
for args in deploy --dry-run ""; do
    run_installer 0 no none $args
    [ "$status" = 2 ] || fail "arguments '$args': status $status: $out"
done
echo "install-deps test passed"
