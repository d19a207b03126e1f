#!/bin/bash
# The files a desktop reads about the program: the launcher entry passes
# desktop-file-validate without even a hint (one main category, so menus
# list it once), and the AppStream metainfo passes appstreamcli's pedantic
# validation and carries what a software centre shows: a description, the
# licence, a screenshot and the content rating.
set -u
desktop=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
    command -v "${tool%%:*}" > /dev/null 2>&1 || fail "${tool%%:*} is not installed (package ${tool#*:}; sh tools/install-deps.sh)"
done

entry=$desktop/kalvoren.desktop
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects the entry: $out"
[ -z "$out" ] || fail "desktop-file-validate has remarks on the entry: $out"

metainfo=$desktop/org.example.kalvoren.metainfo.xml
# --no-net: the screenshot's address is not fetched.
out=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli rejects the metainfo: $out"
remarks=$(printf '%s\n' "$out" | grep -E '^[EWIP]: ')
[ -z "$remarks" ] || fail "appstreamcli has remarks on the metainfo: $remarks"
for part in "<description>" "<project_license>GPL-3.0-or-later</project_license>" "<screenshot type=\"default\">" \
        "<content_rating type=\"oars-1.1\"" "<launchable type=\"desktop-id\">kalvoren.desktop</launchable>"; do
    grep -qF "$part" "$metainfo" || fail "the metainfo lacks $part"
done
echo "desktop files test passed"
