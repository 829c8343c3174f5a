#!/usr/bin/env bash
# Times complete runs (82 passes each) of the engine program on the typical
# office fixture and prints the median wall time of one run, beside the
# median of starting a program that does nothing (/bin/true) on this machine.
# Run by hand, not in the test pass.
# Usage: bench/engine.sh [path-to-kvz-ld2] [runs]   (default: build/engine/kvz-ld2, 31)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
engine="$(realpath "${1:-$root/build/engine/kvz-ld2}")"
runs="${2:-31}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/tests/data/engine/* "$work"/
cd "$work"

# Median wall time in microseconds of $runs runs of the given command.
median_us() {
  local times=() start end
  "$@" >/dev/null  # warm-up
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

engine_us=$(median_us "$engine")
status=$(cat kvz-err.txt)
true_us=$(median_us /bin/true)
printf 'kvz-ld2, 82 passes: median %d.%03d ms of %d runs (status%s)\n' \
  $((engine_us / 1000)) $((engine_us % 1000)) "$runs" "$status"
printf 'starting /bin/true: median %d.%03d ms (process start cost on this machine)\n' \
  $((true_us / 1000)) $((true_us % 1000))
printf 'ratio of a run to a bare process start: %d.%02d\n' \
  $((engine_us / true_us)) $(((engine_us * 100 / true_us) % 100))
if command -v valgrind >/dev/null; then
  instructions=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$engine" 2>&1 |
    sed -n 's/.*Collected : //p')
  echo "instructions (callgrind): $instructions"
fi
