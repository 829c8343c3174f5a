# Counts the test cases of one ctest run and names each skipped and failed one.
# Usage: awk -f test-cases.awk <ctest's output> <its Testing/Temporary/LastTest.log>
# Prints "Skipped: <test>: <case>: <reason>" and "Failed: <test>: <case>: <message>"
# lines, then "<passed> <failed> <skipped>" as its last line.
#
# A case is one test function run of a Qt Test program (each data row apart; its
# initTestCase and cleanupTestCase count only when they fail or skip) and one ctest
# test of any other kind (a GoogleTest test, a script). Qt Test reports its cases
# in its output; ctest sees only whole programs.

# ctest's output: the tests that failed and those that did not run.
FNR == NR {
  if ($0 ~ /^The following tests FAILED:/) { list = "failed"; next }
  if ($0 ~ /^The following tests did not run:/) { list = "skipped"; next }
  if (list != "" && match($0, /^[ \t]+[0-9]+ - .* \([^()]*\)$/)) {
    line = $0
    sub(/^[ \t]+[0-9]+ - /, "", line)
    verdict = line
    sub(/ \([^()]*\)$/, "", line)
    sub(/^.* \(/, "", verdict)
    sub(/\)$/, "", verdict)
    if (list == "failed") failed_test[line] = verdict
    else skipped_test[line] = verdict
    next
  }
  if ($0 !~ /^[ \t]/) list = ""
  next
}

# LastTest.log: one block per test, its output between "Output:" and "<end of output>".
/^[0-9]+\/[0-9]+ Test: / {
  finish()
  name = substr($0, index($0, "Test: ") + 6)
  order[++tests] = name
  in_output = 0
  qt = 0; qt_failed = 0; skip_reason = ""; last_line = ""; after_skipped = 0
  next
}
/^Output:$/ { in_output = 1; rule_next = 1; next }
/^<end of output>$/ { in_output = 0; next }
in_output {
  if (rule_next) { rule_next = 0; if ($0 ~ /^-+$/) next }   # the rule under "Output:"
  if ($0 ~ /^\*+ Start testing of /) qt = 1
  if (qt) qt_line($0)
  # GoogleTest's reason is the line after "<file>:<line>: Skipped".
  if (after_skipped && $0 != "" && skip_reason == "") skip_reason = $0
  if ($0 ~ /: Skipped$/) after_skipped = 1
  if ($0 != "") last_line = $0
  next
}
END {
  finish()
  # A test ctest names but never started (no block in the log).
  for (t in failed_test) if (!(t in seen)) report_failed(t, "", failed_test[t])
  for (t in skipped_test) if (!(t in seen)) report_skipped(t, "", skipped_test[t])
  print passed + 0, failed + 0, skipped + 0
}

function qt_line(line,    kind, rest, case_name, message, cut) {
  kind = substr(line, 1, 9)
  if (kind != "PASS   : " && kind != "FAIL!  : " && kind != "XPASS  : " && kind != "SKIP   : ") return
  rest = substr(line, 10)
  # "Class::function(data tag) message"
  cut = index(rest, ") ")
  if (cut > 0) { case_name = substr(rest, 1, cut); message = substr(rest, cut + 2) }
  else { case_name = rest; message = "" }
  if (kind == "PASS   : ") {
    if (case_name !~ /::(initTestCase|cleanupTestCase)\(/) ++passed
  } else if (kind == "SKIP   : ") {
    report_skipped(name, case_name, message)
  } else {
    ++qt_failed
    report_failed(name, case_name, kind == "XPASS  : " ? "passed where a failure was expected" : message)
  }
}

# Closes the block of the test `name`: a Qt Test program that failed without
# naming a failing case (a crash, a timeout) counts one failed case; any other
# test counts as one case.
function finish() {
  if (name == "") return
  seen[name] = 1
  if (qt) {
    if ((name in failed_test) && qt_failed == 0)
      report_failed(name, "", failed_test[name] ": ended before Qt Test named a failed case")
  } else if (name in failed_test) {
    report_failed(name, "", failed_test[name])
  } else if (name in skipped_test) {
    report_skipped(name, "", skip_reason != "" ? skip_reason : last_line)
  } else {
    ++passed
  }
  name = ""
}

function report_skipped(test, case_name, reason) {
  ++skipped
  print "Skipped: " test (case_name != "" ? ": " case_name : "") ": " (reason != "" ? reason : "no reason given")
}

function report_failed(test, case_name, message) {
  ++failed
  print "Failed: " test (case_name != "" ? ": " case_name : "") (message != "" ? ": " message : "")
}
