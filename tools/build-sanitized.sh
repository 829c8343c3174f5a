#!/usr/bin/env bash
# Builds the engine and its tests alone with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the engine tests there
# (the end-to-end tests then run the sanitized engine program too). Line tables
# only (-g1): enough for the reports, at a fraction of the cost of -g.
# A failed build still adds its line to the file that KVZ_TEST_COUNTS names.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build-asan"
title="Engine under sanitizers"
flags="-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
built=1
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DKVZ_ENGINE_ONLY=ON -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null || built=
fi
[ -n "$built" ] && { cmake --build "$dir" -j "$(nproc)" || built=; }
if [ -z "$built" ]; then
  line="$title: build failed, no test ran"
  echo "$line"
  [ -n "${KVZ_TEST_COUNTS:-}" ] && echo "$line" >> "$KVZ_TEST_COUNTS"
  exit 1
fi
# A sanitizer report ends the process with its own exit code, which no test expects.
export ASAN_OPTIONS="exitcode=86:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=86"
"$root/tools/test-pass.sh" "$dir" "$title"
