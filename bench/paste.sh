#!/usr/bin/env bash
# Times a 1 MB paste into the floor area and the longest paste the field takes
# (tests/programs/paste_bench.cpp). Run by hand, not in the test pass.
# Usage: bench/paste.sh [build folder [once] [lengths...]]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true
exec "$build/tests/paste_bench" "$@"
