#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: first every test,
# then the engine again under AddressSanitizer and UndefinedBehaviorSanitizer. The
# last line sums up both passes.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh
counts="$(mktemp)"
trap 'rm -f "$counts"' EXIT
export KVZ_TEST_COUNTS="$counts"
status=0

echo "=== Pass 1 of 2: every test (build/) ==="
tools/build.sh
QT_QPA_PLATFORM=offscreen tools/test-pass.sh build "Every test" || status=1

echo
echo "=== Pass 2 of 2: the engine under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) ==="
tools/build-sanitized.sh || status=1

echo
summary="$(paste -sd ';' "$counts" | sed 's/;/; /g')"
[ "$(wc -l < "$counts")" -eq 2 ] || summary="${summary:+$summary; }a pass did not run"
if [ "$status" -eq 0 ]; then echo "All passes passed. $summary."; else echo "FAILED. $summary."; fi
exit "$status"
