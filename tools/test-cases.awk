# Counts the test cases of one ctest run and names each skipped and failed one.
# Usage: awk -f test-cases.awk <ctest's output> <its Testing/Temporary/LastTest.log>
# Prints "Skipped: <test>: <case>: <reason>" and "Failed: <test>: <case>: <reason>"
# lines, then "<passed> <failed> <skipped>" as its last line. A failure's reason is
# one line: for a GoogleTest test its first failure, "<file>:<line>: " and the first
# line of the message; for a Qt Test function "<file>:<line>: " and its FAIL! message;
# for any other test its last line of output, or the sanitizer's report. A crash or a
# timeout says so first.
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
  gtest = 0; gtest_failure = ""; gtest_message = ""; after_failure = 0; sanitizer = ""
  next
}
/^Output:$/ { in_output = 1; rule_next = 1; next }
/^<end of output>$/ { in_output = 0; next }
in_output {
  if (rule_next) { rule_next = 0; if ($0 ~ /^-+$/) next }   # the rule under "Output:"
  if ($0 ~ /^\*+ Start testing of /) qt = 1
  if (qt) qt_line($0)
  if ($0 ~ /^\[ RUN      \] /) { gtest = 1; last_line = ""; next }
  if (gtest) gtest_line($0)
  # GoogleTest's reason is the line after "<file>:<line>: Skipped".
  if (after_skipped && $0 != "" && skip_reason == "") skip_reason = $0
  if ($0 ~ /: Skipped$/) after_skipped = 1
  # A sanitizer's report ends in its shadow bytes or a stack: its reason is the
  # undefined behaviour's "runtime error" line, or else its SUMMARY line.
  if ($0 ~ /: runtime error: / && sanitizer !~ /: runtime error: /) sanitizer = $0
  if ($0 ~ /^SUMMARY: [A-Za-z]+Sanitizer: / && sanitizer == "") sanitizer = $0
  # GoogleTest's own lines ("[  FAILED  ] ...") say nothing of the reason.
  if ($0 != "" && !(gtest && $0 ~ /^\[[ A-Z=-]+\]/)) last_line = $0
  next
}
END {
  finish()
  # A test ctest names but never started (no block in the log).
  for (t in failed_test) if (!(t in seen)) report_failed(t, "", failed_test[t])
  for (t in skipped_test) if (!(t in seen)) report_skipped(t, "", skipped_test[t])
  print passed + 0, failed + 0, skipped + 0
}

# A failed GoogleTest test is told by its first failure: "<file>:<line>: Failure" (or
# "unknown file: Failure" for an exception), then the message. An ADD_FAILURE() or
# FAIL() message starts with the bare word "Failed": its own text is on the next line.
function gtest_line(line) {
  if (after_failure == 2 && line != "" && line !~ /^\[[ A-Z=-]+\]/ && line !~ /: Failure$/)
    gtest_message = line
  if (after_failure == 1) gtest_message = line
  after_failure = (after_failure == 1 && line == "Failed") ? 2 : 0
  if (gtest_failure == "" && line ~ /: Failure$/) {
    gtest_failure = substr(line, 1, length(line) - 9)
    after_failure = 1
  }
}

# A Qt Test failure's location follows its message, on a line "   Loc: [<file>(<line>)]":
# the failure is reported once that line, or the next result, is read.
function qt_line(line,    kind, rest, case_name, message, cut) {
  if (pending_case != "") {
    if (line ~ /^   Loc: \[/) { report_pending(line); return }
    if (line !~ /^ /) report_pending("")
  }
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
    pending_case = case_name
    pending_message = kind == "XPASS  : " ? "passed where a failure was expected" : message
  }
}

function report_pending(loc_line,    where) {
  where = loc_line
  sub(/^   Loc: \[/, "", where)
  sub(/\]$/, "", where)
  if (match(where, /\([1-9][0-9]*\)$/))
    where = substr(where, 1, RSTART - 1) ":" substr(where, RSTART + 1, RLENGTH - 2)
  else where = ""   # "Unknown file(0)"
  report_failed(name, pending_case, (where != "" ? where ": " : "") pending_message)
  pending_case = ""
}

# Closes the block of the test `name`: a Qt Test program that failed without
# naming a failing case (a crash, a timeout) counts one failed case; any other
# test counts as one case.
function finish(    verdict, cause, label) {
  if (name == "") return
  seen[name] = 1
  if (pending_case != "") report_pending("")
  verdict = (name in failed_test) ? failed_test[name] : ""
  if (qt) {
    if ((name in failed_test) && qt_failed == 0)
      report_failed(name, "", ending(verdict) " before Qt Test named a failed case" \
        (last_line != "" ? "; last output: " last_line : ""))
  } else if (name in failed_test) {
    if (gtest_failure != "") { cause = gtest_failure ": " gtest_message; label = "first failure: " }
    else if (sanitizer != "") { cause = sanitizer; label = "" }
    else { cause = last_line; label = "last output: " }
    if (verdict == "Failed" && cause != "") report_failed(name, "", cause)
    else report_failed(name, "", ending(verdict) (cause != "" ? "; " label cause : ""))
  } else if (name in skipped_test) {
    report_skipped(name, "", skip_reason != "" ? skip_reason : last_line)
  } else {
    ++passed
  }
  name = ""
}

# How a test ended, from ctest's verdict on it.
function ending(verdict) {
  if (verdict == "Failed") return "exited with a failure status"
  if (verdict == "Timeout") return "timed out"
  return "crashed (" verdict ")"
}

function report_skipped(test, case_name, reason) {
  ++skipped
  print "Skipped: " test (case_name != "" ? ": " case_name : "") ": " (reason != "" ? reason : "no reason given")
}

function report_failed(test, case_name, message) {
  ++failed
  print "Failed: " test (case_name != "" ? ": " case_name : "") (message != "" ? ": " message : "")
}
