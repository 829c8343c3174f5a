#!/usr/bin/env bash
# Times 20 complete runs (82 passes each) of the engine on the test fixture.
# Usage: tools/bench-engine.sh [path-to-kvz-ld2]   (default: build/engine/kvz-ld2)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
engine="$(realpath "${1:-$root/build/engine/kvz-ld2}")"
runs=20
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/tests/data/engine/* "$work"/
cd "$work"

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 2 --runs "$runs" "$engine"
else
  "$engine"  # warm-up
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$engine"; done
  end=$(date +%s%N)
  echo "$runs runs: mean $(( (end - start) / runs / 1000000 )) ms per run"
fi
echo "status:$(cat kvz-err.txt)"
