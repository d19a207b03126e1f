#!/bin/bash
# Installs the build tree into a fresh prefix and checks what a desktop gets:
# the program, the notices of its embedded glyphs and its copyright file,
# the launcher entry and the AppStream metainfo, the icon at every size of
# the hicolor theme, and a manual page that man reads.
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
copyright="$prefix/share/doc/kalvoren/copyright"
[ "$(head -n1 "$copyright" 2>/dev/null)" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "share/doc/kalvoren/copyright is not a machine-readable copyright file"
# The example lessons, as in the repository.
for lesson in "$(dirname "$notice")"/lessons/*.txt; do
    cmp -s "$prefix/share/kalvoren/lessons/$(basename "$lesson")" "$lesson" ||
        fail "share/kalvoren/lessons/$(basename "$lesson") is not the repository's"
done
# The Debian package's own files stay out of a plain install.
for file in share/doc/kalvoren/changelog.Debian.gz share/lintian/overrides/kalvoren; do
    [ ! -e "$prefix/$file" ] || fail "a plain install holds the package's $file"
done
[ -f "$prefix/share/metainfo/org.example.kalvoren.metainfo.xml" ] || fail "no share/metainfo/org.example.kalvoren.metainfo.xml"

# The launcher entry: the lines a menu reads, each exactly once.
entry="$prefix/share/applications/kalvoren.desktop"
[ -f "$entry" ] || fail "no share/applications/kalvoren.desktop"
[ "$(head -n1 "$entry")" = "[Desktop Entry]" ] || fail "the entry does not start with [Desktop Entry]"
for line in "Type=Application" "Name=KALVOREN" "Exec=kalvoren" "Icon=kalvoren" "Terminal=false" \
        "Categories=Education;Physics;"; do
    [ "$(grep -cFx "$line" "$entry")" = "1" ] || fail "the entry lacks the line '$line'"
done
for key in "Comment" "Comment\[fr\]"; do
    [ "$(grep -c "^$key=..*" "$entry")" = "1" ] || fail "the entry has no one $key"
done
grep -q "^Comment\[fr\]=.*é" "$entry" || fail "the French comment is not in UTF-8 French"

# reads_at_a_glance ICON: the icon's two commonest colours cover at least
# three quarters of it and differ in luminance by a contrast ratio of at
# least 4.5 (the WCAG figure for text): a figure on a ground, not a blur.
reads_at_a_glance() {
    convert "$1" -format %c histogram:info:- | sort -rn | awk '
        function linear(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        function luminance(r, g, b) { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b) }
        {
            count = $1 + 0
            total += count
            if (NR <= 2) {
                rgb = $0
                sub(/^[^(]*\(/, "", rgb)
                sub(/\).*/, "", rgb)
                split(rgb, c, ",")
                top += count
                lum[NR] = luminance(c[1] + 0, c[2] + 0, c[3] + 0)
            }
        }
        END {
            hi = lum[1] > lum[2] ? lum[1] : lum[2]
            lo = lum[1] > lum[2] ? lum[2] : lum[1]
            ratio = (hi + 0.05) / (lo + 0.05)
            printf "%.0f%% in two colours of contrast %.1f\n", 100 * top / total, ratio
            exit !(top >= 0.75 * total && ratio >= 4.5)
        }'
}

# The icon: one PNG of exactly N x N pixels per size, and not all of one
# colour; the small ones, drawn for their size, read at a glance.
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/kalvoren.png"
    [ -f "$icon" ] || fail "no icon of $size x $size"
    got=$(identify -format "%m %wx%h" "$icon" 2>&1) || fail "the $size icon is not a picture: $got"
    [ "$got" = "PNG ${size}x${size}" ] || fail "the $size icon is $got"
    colours=$(identify -format "%k" "$icon")
    [ "$colours" -gt 1 ] || fail "the $size icon is of one colour"
    if [ "$size" -le 32 ]; then
        glance=$(reads_at_a_glance "$icon") || fail "the $size icon does not read at a glance: $glance"
    fi
done

# The manual page, read by man from the install tree.
page=$(MANWIDTH=80 man -M "$prefix/share/man" kalvoren 2>&1) || fail "man kalvoren failed: $page"
case "$page" in *"KALVOREN(1)"*) ;; *) fail "man kalvoren did not show the page: $page" ;; esac
echo "install test passed"
