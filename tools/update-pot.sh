#!/bin/sh
# Makes the message catalogue template from the code: every literal of the
# help's lines and of the caption table, and the texts marked by tr() and
# catalogued() everywhere else.  Usage: tools/update-pot.sh [OUTPUT]
# (po/kalvoren.pot by default), from anywhere.
set -eu
cd "$(dirname "$0")/.."
output=${1:-po/kalvoren.pot}
tables="src/panel/help_text.cpp src/panel/caption_table.cpp"
marked=$(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort | grep -v -e '^src/panel/help_text.cpp$' -e '^src/panel/caption_table.cpp$')
options="--from-code=UTF-8 --language=C++ --add-location=file --package-name=kalvoren --msgid-bugs-address=https://kalvoren.example.org/"
# shellcheck disable=SC2086
xgettext $options --extract-all -o "$output" $tables
# shellcheck disable=SC2086
xgettext $options --join-existing --keyword=tr --keyword=catalogued -o "$output" $marked
# No date in the file: it changes only when a message does.
sed -i '/^"POT-Creation-Date: /d' "$output"
