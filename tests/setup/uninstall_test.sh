#!/bin/sh
# make install then make uninstall (tools/install.sh, tools/uninstall.sh)
# into a prefix: what was there before is left as it was, and every file
# and folder the install made is gone, after one install or two.
set -u
tools=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every path under a folder, one a line; nothing when it does not exist.
tree_of() {
    [ ! -d "$1" ] || (cd "$1" && find . | sort)
}

# A prefix given a few files of its own, installed into INSTALLS times
# and uninstalled once: left as it was.
round_trip() {
    name=$1 installs=$2
    shift 2
    prefix=$work/$name
    for file in "$@"; do
        mkdir -p "$(dirname "$prefix/$file")"
        touch "$prefix/$file"
    done
    before=$(tree_of "$prefix")
    for i in $(seq "$installs"); do
        out=$(sh "$tools/install.sh" "$build" "$prefix" 2>&1) || fail "$name: install $i: $out"
    done
    [ -x "$prefix/bin/kalvoren" ] || fail "$name: no bin/kalvoren after the install"
    out=$(sh "$tools/uninstall.sh" "$prefix" 2>&1) || fail "$name: uninstall: $out"
    after=$(tree_of "$prefix")
    [ "$after" = "$before" ] || fail "$name: left after the uninstall: $(echo "$after" | grep -vxF "$before")"
}
round_trip new_prefix 1
round_trip installed_twice 2
round_trip shared_prefix 1 bin/other share/man/man1/other.1 share/icons/hicolor/16x16/apps/other.png \
    share/applications/other.desktop

# Nothing installed there by make install: status 1, nothing removed.
prefix=$work/not_installed
mkdir -p "$prefix/bin"
touch "$prefix/bin/kalvoren"
sh "$tools/uninstall.sh" "$prefix" > /dev/null 2>&1 && fail "uninstall without a record succeeded"
[ -f "$prefix/bin/kalvoren" ] || fail "uninstall without a record removed bin/kalvoren"
echo "uninstall test passed"
