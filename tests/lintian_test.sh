#!/bin/bash
# lintian on the Debian package at its pedantic level: no error, no warning,
# and none of the findings the release build answers (bind-now, the checked
# string functions, the compilers' .comment notes).  Skips, with status 77,
# where lintian is not installed.
set -u
build=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! command -v lintian > /dev/null 2>&1; then
    echo "SKIP: lintian is not installed (apt-get install lintian), so the package was not checked"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/deb_lib.sh"
make_deb "$build" "$work/package"

# The findings are on standard output; the error stream may only say that
# lintian runs as root.
findings=$(lintian --pedantic --display-info --display-experimental --fail-on none "$deb" 2> "$work/err") ||
    fail "lintian did not run: $(cat "$work/err")"
grep -v "running with root privileges" "$work/err" >&2
answered="hardening-no-bindnow|hardening-no-fortify-functions|binary-has-unneeded-section"
bad=$(printf '%s\n' "$findings" | grep -E "^[EW]: |^[IPX]: [^ ]+ ($answered)( |$)")
[ -z "$bad" ] || fail "lintian finds:
$bad"
[ -z "$findings" ] || printf 'lintian notes, left as they are:\n%s\n' "$findings"
echo "lintian test passed"
