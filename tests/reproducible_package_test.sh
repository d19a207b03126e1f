#!/bin/bash
# The same commit gives the same Debian package: two cpack runs of the
# build tree, a second apart and without SOURCE_DATE_EPOCH set by the
# caller, give the same bytes, and every file and folder in the package
# bears the time of the last commit.
set -u
build=$1
source_dir=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

commit_time=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) || {
    echo "SKIP: $source_dir is not a git checkout, so the package has no commit time"
    exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/deb_lib.sh"
unset SOURCE_DATE_EPOCH

make_deb "$build" "$work/first"
first=$deb
sleep 1
make_deb "$build" "$work/second"
second=$deb
sum1=$(sha256sum < "$first")
sum2=$(sha256sum < "$second")
[ "$sum1" = "$sum2" ] || fail "two builds of the package differ: ${sum1%% *} and ${sum2%% *}"

# tar's listing in UTC: the fourth and fifth columns are the date and time.
stamp=$(TZ=UTC date -d "@$commit_time" '+%Y-%m-%d %H:%M:%S')
for part in --fsys-tarfile --ctrl-tarfile; do
    other=$(dpkg-deb "$part" "$first" | TZ=UTC tar -tv --full-time | awk -v s="$stamp" '$4 " " $5 != s')
    [ -z "$other" ] || fail "entries of dpkg-deb $part not of the commit's time $stamp:
$other"
done
echo "reproducible package test passed (sha256 ${sum1%% *})"
