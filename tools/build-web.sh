#!/bin/sh
# Builds the program for a web browser into the folder given (build-web by
# default): index.html, kalvoren.js, kalvoren.wasm, lesson.js and the
# example lessons in lessons/; with --tests also web_tests.js, the tests
# that run its WebAssembly under node.  The glyph
# sets are generated first by the font generator built for this machine, in
# <folder>/fonts.
#   tools/build-web.sh [FOLDER] [--tests]
set -eu
out=${1:-build-web}
tests=OFF
targets=kalvoren
if [ "${2:-}" = "--tests" ]; then
  tests=ON
  targets="kalvoren web_tests"
fi
jobs=${JOBS:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)

cmake -S "$root/tools/fontgen" -B "$out/fonts" -DCMAKE_BUILD_TYPE=Release > "$out/fonts.log"
cmake --build "$out/fonts" -j "$jobs" >> "$out/fonts.log"

# Debian's emscripten finds the JavaScript parser of its optimizer only
# among Debian's node modules.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release \
  -DKALVOREN_FONT_DATA_CPP="$out/fonts/generated/font_data.cpp" -DKALVOREN_WEB_TESTS=$tests > "$out/configure.log"
cmake --build "$out" -j "$jobs" --target $targets
# The page's lesson picker and the example lessons it may play (?lesson=NAME).
cp "$root/web/lesson.js" "$out/lesson.js"
mkdir -p "$out/lessons"
cp "$root"/lessons/*.txt "$out/lessons/"
