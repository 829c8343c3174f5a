#!/usr/bin/env bash
# Configures (once) and builds in build/: every target, or only those named
# (tools/build.sh kvz-ld1-ai kvz-ld2).
# The programs at -O2 (the engine library sets -O3) without debug information;
# the tests set their own flags.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Configured again after a configure that failed (it leaves a cache but no build.ninja).
if [ ! -f "$root/build/build.ninja" ]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
fi
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$root/build" -j "$(nproc)" "${targets[@]}"
