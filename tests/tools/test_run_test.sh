#!/bin/sh
# The test run's own report. First the cases of two recorded ctest runs, counted
# from their two logs: GoogleTest and Qt Test skips and failures, a crash, a skipped
# script, a program not found; and a real run of failing cases, each failure with
# its reason (a GoogleTest failure, a Qt Test failure, a script's last line, a
# sanitizer's report, a crash, a timeout). Then tools/test-pass.sh on a ctest run
# that passes a program whose failed case its wrapper hid. Last the last line and
# exit status of ./test.sh, run on a copy whose tools stand in for the real ones,
# when set-up or a pass fails.
# Usage: test_run_test.sh <source folder>
set -u
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
faults=0

data=$root/tests/data/test-run
for run in "$data" "$data/failures"; do
  awk -f "$root/tools/test-cases.awk" "$run/ctest-output.txt" "$run/LastTest.log" > "$scratch/cases"
  diff -u "$run/expected.txt" "$scratch/cases" || faults=1
done

# A Qt Test program whose wrapper exits 0 after a failed case: ctest passes it,
# the run does not.
build=$scratch/build
mkdir -p "$build"
cat > "$scratch/lost-status.sh" <<'EOF'
echo '********* Start testing of save_test::SaveTest *********'
echo 'PASS   : save_test::SaveTest::initTestCase()'
echo 'PASS   : save_test::SaveTest::namesTheField()'
echo "FAIL!  : save_test::SaveTest::keepsName() 'false' returned FALSE. (Text1 renamed)"
echo '   Loc: [/work/tests/gui/save_test.cpp(10)]'
echo 'PASS   : save_test::SaveTest::cleanupTestCase()'
echo 'Totals: 3 passed, 1 failed, 0 skipped, 0 blacklisted, 12ms'
echo '********* Finished testing of save_test::SaveTest *********'
exit 0
EOF
cat > "$build/CTestTestfile.cmake" <<EOF
add_test(gui_save_test "sh" "$scratch/lost-status.sh")
add_test(layer_check "sh" "-c" "echo the layers hold")
EOF
KVZ_TEST_COUNTS=$scratch/counts bash "$root/tools/test-pass.sh" "$build" "Every test" > "$scratch/pass" 2>&1
status=$?
expected="Failed: gui_save_test: save_test::SaveTest::keepsName(): /work/tests/gui/save_test.cpp:10: 'false' returned FALSE. (Text1 renamed)
Every test: 2 passed, 1 failed, 0 skipped"
if [ "$status" -eq 0 ] || [ "$(tail -n 2 "$scratch/pass")" != "$expected" ] \
  || [ "$(cat "$scratch/counts")" != "Every test: 2 passed, 1 failed, 0 skipped" ]; then
  printf 'test-pass.sh on a passing ctest run with a failed case ended with (exit %s)\n' "$status"
  tail -n 2 "$scratch/pass"
  printf 'and wrote\n'
  cat "$scratch/counts"
  printf 'where it should exit non-zero after\n%s\n' "$expected"
  faults=1
fi

tools=$scratch/run/tools
mkdir -p "$tools"
cp "$root/test.sh" "$scratch/run/"
printf '#!/bin/sh\necho "Every test: 5 passed, 0 failed, 0 skipped" >> "$KVZ_TEST_COUNTS"\n' > "$tools/test-pass.sh"
# <set-up exit> <build exit> <line of the sanitized pass> <its exit> <last line> <exit of test.sh>
check() {
  printf '#!/bin/sh\nexit %s\n' "$1" > "$tools/ensure-deps.sh"
  printf '#!/bin/sh\necho "broken.cpp:1: error: expected declaration"\nexit %s\n' "$2" > "$tools/build.sh"
  printf '#!/bin/sh\necho "Engine under sanitizers: %s" >> "$KVZ_TEST_COUNTS"\nexit %s\n' "$3" "$4" > "$tools/build-sanitized.sh"
  chmod +x "$tools"/*.sh
  last=$(bash "$scratch/run/test.sh" 2>&1 | tail -n 1)
  status=$(bash "$scratch/run/test.sh" >/dev/null 2>&1; echo $?)
  if [ "$last" != "$5" ] || [ "$status" != "$6" ]; then
    printf 'test.sh ended with\n  %s (exit %s)\nwhere\n  %s (exit %s)\n' "$last" "$status" "$5" "$6"
    faults=1
  fi
}
check 0 1 "3 passed, 0 failed, 0 skipped" 0 \
  "FAILED. Every test: build failed, no test ran; Engine under sanitizers: 3 passed, 0 failed, 0 skipped." 1
check 0 0 "build failed, no test ran" 1 \
  "FAILED. Every test: 5 passed, 0 failed, 0 skipped; Engine under sanitizers: build failed, no test ran." 1
check 1 0 "3 passed, 0 failed, 0 skipped" 0 \
  "FAILED. Set-up: tools/ensure-deps.sh could not provide what the build needs; no pass ran." 1
check 0 0 "3 passed, 0 failed, 0 skipped" 0 \
  "All passes passed. Every test: 5 passed, 0 failed, 0 skipped; Engine under sanitizers: 3 passed, 0 failed, 0 skipped." 0
exit $faults
