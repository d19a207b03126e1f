#!/bin/bash
# A long soak: one soak process per job, each on seeds of its own, for the
# given time; fails if any of them found a fault (its report is printed).
#   long_soak.sh SOAK_BINARY JOBS SECONDS FIRST_SEED
set -u
soak=$1
jobs=$2
seconds=$3
seed=$4
pids=()
for k in $(seq 1 "$jobs"); do
    GRX20DRV=memory "$soak" --seed $((seed + k * 1000000)) --seconds "$seconds" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit $status
