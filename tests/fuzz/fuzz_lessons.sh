#!/bin/sh
# The lesson reader's fuzz target: built with clang and libFuzzer under the
# address and undefined-behaviour sanitizers into OUT, then run on the seed
# corpus (tests/fuzz/corpus and the example lessons) for SECONDS seconds;
# 0 only replays the seeds.  New inputs go to a scratch folder, never into
# the repository.  Any crash, leak or sanitizer report fails.
#   fuzz_lessons.sh SOURCE_DIR OUT SECONDS
set -eu
source_dir=$1
out=$2
seconds=$3
mkdir -p "$out"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$source_dir/src" "$source_dir/tests/fuzz/lesson_fuzz.cpp" "$source_dir/src/app/lesson_file.cpp" \
    "$source_dir/src/gfx/cp437.cpp" -o "$out/lesson_fuzz"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ "$seconds" -eq 0 ]; then
    "$out/lesson_fuzz" -runs=0 "$source_dir/tests/fuzz/corpus" "$source_dir/lessons"
else
    "$out/lesson_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        "$scratch" "$source_dir/tests/fuzz/corpus" "$source_dir/lessons"
fi
