#!/bin/sh
# The program built and installed without its tests, as on a machine with
# only the run packages: BUILD_TESTING off, GoogleTest and Google Benchmark
# hidden from CMake.  First the program alone (make run's build), then the
# whole build and its install.
set -u
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
hidden="-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The hiding works: with the tests on, the configuration stops at GoogleTest.
out=$(cmake -S "$source" -B "$work/with_tests" -DBUILD_TESTING=ON $hidden 2>&1) \
    && fail "configured with the tests and GoogleTest hidden"
case $out in *GTest*) ;; *) fail "configuring with the tests stopped, but not at GoogleTest: $out" ;; esac

build=$work/build
out=$(cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF $hidden 2>&1) \
    || fail "configure without the tests: $out"
out=$(cmake --build "$build" -j "$jobs" --target kalvoren 2>&1) || fail "build of kalvoren: $out"
[ -x "$build/kalvoren" ] || fail "no executable kalvoren in the build folder"

# No test and no benchmark among the targets, none registered with ctest.
targets=$(cmake --build "$build" --target help 2>&1)
case $targets in *" kalvoren"*) ;; *) fail "the target list has no kalvoren: $targets" ;; esac
for target in gfx_tests panel_tests window_probe bench_gfx bench_frames; do
    case $targets in *"$target"*) fail "the build without tests has the target $target" ;; esac
done
registered=$(ctest --test-dir "$build" -N 2>&1 | grep "^Total Tests:")
[ "$registered" = "Total Tests: 0" ] || fail "ctest lists tests: $registered"

out=$(cmake --build "$build" -j "$jobs" 2>&1) || fail "the whole build: $out"
out=$(cmake --install "$build" --prefix "$work/prefix" 2>&1) || fail "install: $out"
[ -x "$work/prefix/bin/kalvoren" ] || fail "no bin/kalvoren in the install tree"
echo "build without tests passed"
