#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: first every test,
# then the engine again under AddressSanitizer and UndefinedBehaviorSanitizer. A pass
# that does not build is counted as failed and the next pass still runs. The last
# line sums up both passes.
set -uo pipefail
cd "$(dirname "$0")"
counts="$(mktemp)"
trap 'rm -f "$counts"' EXIT
export KVZ_TEST_COUNTS="$counts"
status=0

if ! tools/ensure-deps.sh; then
  echo
  echo "FAILED. Set-up: tools/ensure-deps.sh could not provide what the build needs; no pass ran."
  exit 1
fi

echo "=== Pass 1 of 2: every test (build/) ==="
if tools/build.sh; then
  QT_QPA_PLATFORM=offscreen tools/test-pass.sh build "Every test" || status=1
else
  status=1
  echo "Every test: build failed, no test ran" | tee -a "$counts"
fi

echo
echo "=== Pass 2 of 2: the engine under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) ==="
tools/build-sanitized.sh || status=1

echo
summary="$(paste -sd ';' "$counts" | sed 's/;/; /g')"
[ "$(wc -l < "$counts")" -eq 2 ] || { summary="${summary:+$summary; }a pass did not run"; status=1; }
if [ "$status" -eq 0 ]; then echo "All passes passed. $summary."; else echo "FAILED. $summary."; fi
exit "$status"
