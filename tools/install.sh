#!/bin/sh
# make install: installs a build folder under a prefix and records there
# (share/doc/kalvoren/install-record) the files it put and the folders it
# made, so that tools/uninstall.sh removes exactly those, whatever prefix
# the build folder was installed to last.
set -eu
build=$1
case $2 in
  /*) prefix=$2 ;;
  *) prefix=$(pwd)/$2 ;;
esac
record="$prefix/share/doc/kalvoren/install-record"

# The install first into a scratch folder: the folders of that tree which
# the prefix lacks are the ones this install makes, the prefix itself
# included (the empty path).
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" > /dev/null
tree="$stage$prefix"
{
  (cd "$tree" && find . ! -type d) | sed 's|^\./|file |'
  (cd "$tree" && find . -type d) | sed 's|^\.$||; s|^\./||' | while IFS= read -r path; do
    [ -d "$prefix/$path" ] || echo "folder $path"
  done
  # What an earlier install made, over which this one goes.
  [ ! -f "$record" ] || cat "$record"
} | sort -u > "$stage/install-record"

cmake --install "$build" --prefix "$prefix"
cp "$stage/install-record" "$record"
