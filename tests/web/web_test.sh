#!/bin/sh
# Builds the program for the browser into the folder given, with its tests
# under node (web_tests.js, run by the test web_tests), then plays it in
# headless Chromium (browser_test.mjs), comparing one frame with the memory
# driver's (written by the make_screenshot program given), then its lessons
# (lesson_page_test.mjs).
set -eu
page_dir=$1
reference_frame=$2
here=$(cd "$(dirname "$0")" && pwd)
[ -d "$here/node_modules/puppeteer-core" ] || { echo "tests/web/node_modules missing: run tools/install-deps.sh" >&2; exit 1; }
"$here/../../tools/build-web.sh" "$page_dir" --tests > "$page_dir.log" 2>&1 || { tail -30 "$page_dir.log" >&2; exit 1; }
node "$here/browser_test.mjs" "$page_dir" "$reference_frame"
exec node "$here/lesson_page_test.mjs" "$page_dir"
