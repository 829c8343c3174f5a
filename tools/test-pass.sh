#!/usr/bin/env bash
# Runs the tests of one build folder: ctest's own output, every skipped and every
# failed test case with its reason (whichever framework skipped it: a GoogleTest
# test, a Qt Test function or a whole ctest test), and one line of counts headed by
# <title>, also appended to the file that KVZ_TEST_COUNTS names (test.sh sums up
# its passes from it). What a case is: tools/test-cases.awk.
# Usage: test-pass.sh <build folder> <title>
set -uo pipefail
tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dir="$1"
title="$2"
counts_file="${KVZ_TEST_COUNTS:-}"
log="$(mktemp)"
cases="$(mktemp)"
trap 'rm -f "$log" "$cases"' EXIT
# LastTest.log holds every test's whole output: the cases are counted from it.
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" | tee "$log"
status=${PIPESTATUS[0]}

total="$(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' "$log")"
last_log="$dir/Testing/Temporary/LastTest.log"
if [ -z "$total" ] || [ ! -f "$last_log" ]; then
  line="$title: ctest could not run the tests"
  [ "$status" -eq 0 ] && status=1
else
  awk -f "$tools/test-cases.awk" "$log" "$last_log" > "$cases"
  grep -v '^[0-9]* [0-9]* [0-9]*$' "$cases"
  read -r passed failed skipped < <(tail -n 1 "$cases")
  line="$title: $passed passed, $failed failed, $skipped skipped"
  # ctest's verdict holds where the two disagree.
  [ "$status" -eq 0 ] && [ "$failed" -gt 0 ] && status=1
  [ "$status" -ne 0 ] && [ "$failed" -eq 0 ] && line="$line (ctest failed; see above)"
fi
echo "$line"
[ -n "$counts_file" ] && echo "$line" >> "$counts_file"
exit "$status"
