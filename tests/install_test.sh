#!/bin/bash
# Installs the build tree into a fresh prefix and checks that the program and
# the notices of its embedded glyphs are both there.
set -u
build=$1
notice=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

out=$(cmake --install "$build" --prefix "$prefix" 2>&1) || fail "cmake --install failed: $out"
[ -f "$prefix/bin/kalvoren" ] && [ -x "$prefix/bin/kalvoren" ] || fail "no executable bin/kalvoren in the install tree"
[ -f "$prefix/share/doc/kalvoren/NOTICE" ] || fail "no share/doc/kalvoren/NOTICE in the install tree"
cmp -s "$prefix/share/doc/kalvoren/NOTICE" "$notice" || fail "the installed NOTICE differs from the repository's"
echo "install test passed"
