#!/bin/sh
# The catalogues: each one as msgfmt checks it, with its statistics; the
# English one with every message translated and none fuzzy; the template
# up to date with the code (a text of the code missing from it, or a
# message it keeps that the code no longer has, fails).
# Usage: catalogues_test.sh SOURCE_DIR
set -eu
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for po in "$source_dir"/po/*.po; do
    if ! msgfmt --check --statistics -o /dev/null "$po" 2>"$work/statistics"; then
        echo "FAIL: msgfmt --check refuses $po"; cat "$work/statistics"; status=1
    fi
    echo "$(basename "$po"): $(cat "$work/statistics")"
done
msgfmt --check --statistics -o /dev/null "$source_dir/po/en.po" 2>"$work/en"
if grep -q -e fuzzy -e untranslated "$work/en"; then
    echo "FAIL: po/en.po has fuzzy or untranslated messages: $(cat "$work/en")"; status=1
fi
sh "$source_dir/tools/update-pot.sh" "$work/fresh.pot"
if ! msgcmp --use-untranslated "$source_dir/po/kalvoren.pot" "$work/fresh.pot" 2>"$work/missing"; then
    echo "FAIL: texts of the code with no message in po/kalvoren.pot (run tools/update-pot.sh):"; cat "$work/missing"; status=1
fi
if ! msgcmp --use-untranslated "$work/fresh.pot" "$source_dir/po/kalvoren.pot" 2>"$work/stale"; then
    echo "FAIL: messages of po/kalvoren.pot the code no longer has (run tools/update-pot.sh):"; cat "$work/stale"; status=1
fi
for po in "$source_dir"/po/*.po; do
    if ! msgcmp --use-untranslated "$po" "$source_dir/po/kalvoren.pot" 2>"$work/merge"; then
        echo "FAIL: $po lacks messages of the template (msgmerge it):"; cat "$work/merge"; status=1
    fi
done
exit $status
