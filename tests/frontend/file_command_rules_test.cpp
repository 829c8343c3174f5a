/*
 * Table-driven tests for the pure rules behind the file commands. They cover how a typed name gets
 * its extension, which pattern and extension a dialog uses, the first name offered, which bare
 * names are refused, pattern matching, rename targets, snapshot comparison and the exact question
 * and message texts. Each failure streams its input.
 */
#include <gtest/gtest.h>

#include "units/file_command_rules.h"

namespace file_command_rules_test {

// The name is trimmed and its part from the last dot is dropped; then ext is appended, so "a.b.c"
// becomes "a.b.uta". A blank name gives an empty result and an empty ext leaves the name as it is.
TEST(ExtensionRule, TrimsDropsLastDotPartAndAppends) {
  struct Case { const char* typed; const char* ext; const char* out; };
  const Case cases[] = {
      {"  Office  ", ".zon", "Office.zon"}, {"a.b.c", ".uta", "a.b.uta"},
      {"abc", ".zon", "abc.zon"},           {"abc.", ".zon", "abc.zon"},
      {"plan.txt", ".win", "plan.win"},     {"   ", ".zon", ""},
      {"", ".zon", ""},                     {"Room1.zon", ".zon", "Room1.zon"},
      {"x", "", "x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(apply_extension_rule(c.typed, c.ext), QString(c.out)) << c.typed;
}

// Open mode always gives "*.zon" with no extension, whatever the caller. Save mode chooses by
// caller, and for profile by the kind letter, which is case-sensitive ("V" gives nothing).
TEST(DialogFileKind, ByModeCallerAndProfileKind) {
  using C = DialogCaller;
  struct Case {
    bool open; std::optional<DialogCaller> caller; const char* kind; const char* pattern; const char* ext;
  };
  const Case cases[] = {
      {true, C::shade, "", "*.zon", ""},       {false, C::form1, "", "*.zon", ".zon"},
      {false, C::u_form, "", "*.uta", ".uta"}, {false, C::shade, "", "*.win", ".win"},
      {false, C::profile, "e", "*.eqp", ".eqp"}, {false, C::profile, "l", "*.lig", ".lig"},
      {false, C::profile, "o", "*.occ", ".occ"}, {false, C::profile, "v", "*.ven", ".ven"},
      {false, C::profile, "V", "", ""},          {false, std::nullopt, "", "", ""},
      {true, std::nullopt, "", "*.zon", ""},
  };
  for (const auto& c : cases) {
    const DialogFileKind k = dialog_file_kind(c.open, c.caller, c.kind);
    // The caller is printed as its number, or -1 when there is none, for the failure messages.
    const int caller = c.caller ? static_cast<int>(*c.caller) : -1;
    EXPECT_EQ(k.pattern, QString(c.pattern)) << caller << c.kind;
    EXPECT_EQ(k.extension, QString(c.ext)) << caller << c.kind;
  }
}

// Only form1 is offered the zone name; other callers, or no caller, get the last element of the
// path.
TEST(FirstOfferedName, ZoneNameOrLastPathElement) {
  EXPECT_EQ(first_offered_name(DialogCaller::form1, "Room3.zon", "/p/x.uta"), QString("Room3.zon"));
  EXPECT_EQ(first_offered_name(DialogCaller::u_form, "Room3.zon", "/p/project/my.uta"), QString("my.uta"));
  EXPECT_EQ(first_offered_name(std::nullopt, "Room3.zon", "/p/project/my.uta"), QString("my.uta"));
}

// Refused names hold separators, "..", a comma or control characters; dots, spaces, hyphens and
// underscores are accepted.
TEST(BareName, RefusesPathsCommasAndControls) {
  const char* refused[] = {"../x", "a/b", "/etc/passwd", "a\\b", "..", "x..y", "a,b", "a\tb", "a\nb"};
  for (const char* n : refused) EXPECT_FALSE(bare_name_problem(n).isEmpty()) << n;
  const char* accepted[] = {"Office", "a.b.c", "Room 1.zon", "x.zon", "plan-2_b"};
  for (const char* n : accepted) EXPECT_TRUE(bare_name_problem(n).isEmpty()) << n;
  // The calculation reads file names as 8-bit text: letters beyond ASCII are refused.
  for (const char* n : {"b\u00fcro", "\u0e2a\u0e33\u0e19\u0e31\u0e01", "caf\u00e9.zon", "a\u00a0b"})
    EXPECT_FALSE(bare_name_problem(QString::fromUtf8(n)).isEmpty()) << n;
}

// The extension is compared case-blind against the end of the whole name; an empty pattern matches
// nothing.
TEST(FilePattern, ExtensionCaseBlind) {
  EXPECT_TRUE(matches_file_pattern("Room1.zon", "*.zon"));
  EXPECT_TRUE(matches_file_pattern("ROOM1.ZON", "*.zon"));
  EXPECT_FALSE(matches_file_pattern("Room1.zon.bak", "*.zon"));
  EXPECT_FALSE(matches_file_pattern("zon", "*.zon"));
  EXPECT_FALSE(matches_file_pattern("a.uta", ""));
}

// The target is the answer plus the old extension. An answer equal to the old base, ignoring case
// and padding, gives an empty result, and so does an empty answer.
TEST(Rename, BaseNameAndTarget) {
  EXPECT_EQ(rename_base_name("Room1.zon"), QString("Room1"));
  EXPECT_EQ(rename_base_name("a.b.zon"), QString("a.b"));
  EXPECT_EQ(rename_base_name("plain"), QString("plain"));
  struct Case { const char* old_name; const char* answer; const char* out; };
  const Case cases[] = {
      {"Room1.zon", "Hall", "Hall.zon"}, {"Room1.zon", " room1 ", ""}, {"Room1.zon", "", ""},
      {"Room1.zon", "x.zon", "x.zon.zon"}, {"a.b.zon", "c", "c.zon"}, {"plain", "other", "other"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rename_target(c.old_name, c.answer), QString(c.out)) << c.old_name << "/" << c.answer;
}

// Lines are compared only up to the first list's length, case- and length-exact; a shorter second
// list differs.
TEST(SnapshotComparison, LineByLineWithinFirst) {
  struct Case { QStringList first, second; bool differ; };
  const Case cases[] = {
      {{"a", "b"}, {"a", "b"}, false},
      {{"a", "b"}, {"a", "B"}, true},           // letter case counts
      {{"a", "b"}, {"a", "b "}, true},          // length counts
      {{"a", "b"}, {"a"}, true},                // second ends earlier
      {{"a"}, {"a", "extra"}, false},           // beyond the first's end: not compared
      {{}, {"x"}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_differ(c.first, c.second), c.differ) << c.first.join("|").toStdString();
}

TEST(Texts, QuestionsAndMessages) {
  EXPECT_EQ(continue_loading_question(false, "Room1.zon"),
            QString("The content has been changed!\rDo you still want to continue loading?"));
  EXPECT_EQ(continue_loading_question(true, "Room1.zon"),
            QString("The content of 'Room1.zon' has been changed!\rDo you still want to continue loading?"));
  EXPECT_EQ(template_missing_message("/opt/k/project"), QString("TEMPLATE.ZON not found in \" /opt/k/project \""));
  EXPECT_EQ(overwrite_question("template.zon"),
            QString("TEMPLATE.ZON already exist, Do you still want to replace it?"));
  // Only the exact lower-case "template.zon" gets the TEMPLATE.ZON text.
  EXPECT_EQ(overwrite_question("Template.zon"), QString("File already exist, Do you still want to replace it?"));
  EXPECT_EQ(delete_question("Room1.zon"), QString("Are you sure you want to delete ' Room1.zon '  ? "));
  EXPECT_EQ(copy_library_question("/p/default.uta"),
            QString("File  \" /p/default.uta \" already exist! \nDo you still want to overwrite it?"));
}

}  // namespace file_command_rules_test
