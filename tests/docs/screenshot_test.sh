#!/bin/sh
# Draws the screenshot again and compares it with the committed file.
#   screenshot_test.sh MAKE_SCREENSHOT COMMITTED.png KEYCODE...
set -eu
tool=$1
committed=$2
shift 2
drawn=$(mktemp --suffix=.png)
trap 'rm -f "$drawn"' EXIT
"$tool" "$drawn" "$@"
if ! cmp -s "$drawn" "$committed"; then
    echo "FAIL: $committed is not the picture the program draws now;" >&2
    echo "draw it again with: cmake --build build --target screenshot" >&2
    exit 1
fi
echo "the screenshot is the program's current picture"
