#!/bin/sh
# make uninstall: removes what tools/install.sh put under a prefix, by its
# record there: the files, then the folders it made, those left empty.
set -eu
prefix=$1
record="$prefix/share/doc/kalvoren/install-record"
if [ ! -f "$record" ]; then
  echo "$0: no $record: make install put nothing there" >&2
  exit 1
fi
# Deepest first, so that a folder's empty subfolders go before it; the
# prefix itself, the empty path, last.
folders=$(mktemp)
trap 'rm -f "$folders"' EXIT
sed -n 's/^folder //p' "$record" | sort -r > "$folders"
sed -n 's/^file //p' "$record" | while IFS= read -r path; do
  rm -f "$prefix/$path"
done
rm -f "$record"
while IFS= read -r path; do
  rmdir --ignore-fail-on-non-empty "$prefix/$path"
done < "$folders"
