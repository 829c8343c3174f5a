#!/usr/bin/env bash
# Runs the tests of one build folder: ctest's own output, every skipped test with
# its reason, and one line of counts headed by <title>, also appended to the file
# that KVZ_TEST_COUNTS names (test.sh sums up its passes from it).
# Usage: test-pass.sh <build folder> <title>
set -uo pipefail
dir="$1"
title="$2"
counts_file="${KVZ_TEST_COUNTS:-}"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" | tee "$log"
status=${PIPESTATUS[0]}

total="$(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' "$log")"
failed="$(sed -n 's/.* \([0-9]*\) tests failed out of .*/\1/p' "$log")"
mapfile -t skipped < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$log")
# A skipped test's reason is the line after GoogleTest's "<file>:<line>: Skipped".
for name in "${skipped[@]}"; do
  reason="$(awk -v name="$name" '
    /^[0-9]+\/[0-9]+ Test: / { current = substr($0, index($0, "Test: ") + 6); next }
    current == name && after { if ($0 != "") { print; exit } }
    current == name && /: Skipped$/ { after = 1 }
  ' "$dir/Testing/Temporary/LastTest.log")"
  echo "Skipped: $name: ${reason:-no reason given}"
done
line="$title: $(( ${total:-0} - ${failed:-0} - ${#skipped[@]} )) passed, ${failed:-0} failed, ${#skipped[@]} skipped"
[ "$status" -ne 0 ] && [ -z "$total" ] && line="$title: ctest could not run the tests"
echo "$line"
[ -n "$counts_file" ] && echo "$line" >> "$counts_file"
exit "$status"
