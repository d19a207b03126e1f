#!/bin/sh
# Runs a test binary's tests in one process, in shuffled order (the binary
# and any words that start it: node web_tests.js), and prints
# the order's seed first: KALVOREN_TEST_SEED=<seed> replays that order.
# gtest's seeds run from 1 to 99999; without one, a new seed each run.
set -eu
seed=${KALVOREN_TEST_SEED:-$(( $(od -An -N4 -tu4 /dev/urandom) % 99999 + 1 ))}
echo "shuffled with seed $seed (replay: KALVOREN_TEST_SEED=$seed)"
exec "$@" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
