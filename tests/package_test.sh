#!/bin/bash
# The Debian package, without installing it: cpack builds it from the build
# tree, dpkg-deb shows its control fields and its files, and the program
# extracted from it into a scratch folder runs under Xvfb and ends cleanly.
set -u
build=$1
. "$(dirname "$0")/window/xvfb_lib.sh"
. "$(dirname "$0")/deb_lib.sh"
start_xvfb
make_deb "$build" "$work/package"

# The control file.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "kalvoren" ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "11.7.2b-1" ] || fail "version '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture '$(field Architecture)'"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no maintainer or description"
depends=$(field Depends)
case ", $depends," in *", libsdl2-2.0-0 "*) ;; *) fail "no dependency on the SDL2 runtime: '$depends'" ;; esac
case ", $depends," in *", libsleef3 "*|*", libsleef3,"*) ;; *) fail "no dependency on SLEEF's runtime: '$depends'" ;; esac
case "$depends" in *libc6*) ;; *) fail "no dependency on the C library: '$depends'" ;; esac
# The glyphs are compiled in: no font package, and nothing of the build.
case "$depends" in *font*|*console-setup*|*-dev*) fail "a dependency the program does not need: '$depends'" ;; esac

# The file list: these files, under /usr and nowhere else.  The change log
# and the lintian overrides are the package's own, beside what a plain
# install gives.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
expected="./usr/bin/kalvoren
./usr/share/applications/kalvoren.desktop
./usr/share/doc/kalvoren/NOTICE
./usr/share/doc/kalvoren/changelog.Debian.gz
./usr/share/doc/kalvoren/copyright
./usr/share/kalvoren/lessons/horloges.txt
./usr/share/kalvoren/lessons/milieu-dispersif.txt
./usr/share/kalvoren/lessons/onde-en-mouvement.txt
./usr/share/kalvoren/lessons/plan.txt
./usr/share/lintian/overrides/kalvoren
./usr/share/metainfo/org.example.kalvoren.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
    expected="$expected
./usr/share/icons/hicolor/${size}x${size}/apps/kalvoren.png"
done
expected="$expected
./usr/share/man/man1/kalvoren.1.gz"
expected=$(printf '%s\n' "$expected" | sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files
expected:
$expected"
dpkg-deb -c "$deb" | awk '$6 == "./usr/bin/kalvoren" { print $1, $2 }' | grep -q '^-rwxr-xr-x root/root$' ||
    fail "usr/bin/kalvoren is not an executable owned by root"

# The program out of the package, run from the scratch folder; its change
# log's latest entry is this version.
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x failed"
latest=$(zcat "$work/root/usr/share/doc/kalvoren/changelog.Debian.gz" | head -n1)
case "$latest" in "kalvoren (11.7.2b-1) "*) ;; *) fail "the change log starts with '$latest'" ;; esac
start_program "KALVOREN 11.7.2b ZEB 800x600" "$work/root/usr/bin/kalvoren"
timeout 10 xdotool windowfocus --sync "$id" || fail "the window took no focus"
xdotool key Escape
wait_for_pixel "$id" 260 179 "255,0,0"
xdotool key y
wait_exit "$pid"
[ "$status" = "0" ] || fail "Esc y gave status $status"
echo "package test passed"
