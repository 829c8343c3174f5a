/*
 * Holds the rules behind the file commands and the file dialog: the extension each caller forces,
 * how a typed name is trimmed, checked and given its extension, how a rename keeps the old
 * extension, and the question texts. The library kinds sit in one static table, which
 * dialog_file_kind reads by position for the U-value and shading editors and by profile kind for
 * the profile editor. Nothing here reads or writes the disk; callers pass in names, paths and
 * existence flags.
 */
#include "units/file_command_rules.h"

#include "units/exchanged_files.h"

namespace {

// Strips only space characters from both ends, unlike QString::trimmed, so tabs stay part of the
// name; "  a b " gives "a b".
QString trimmed_blanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.mid(b, e - b);
}

}  // namespace

const std::array<LibraryFileKind, 6>& library_file_kinds() {
  // Built once on first use and returned by reference, so the pointers profile_file_kind hands out
  // stay valid. dialog_file_kind relies on entry 0 being the U-value kind and entry 1 the shading
  // kind.
  static const std::array<LibraryFileKind, 6> kinds = {{
      {1, "", ".uta"}, {2, "", ".win"}, {3, "l", ".lig"}, {4, "o", ".occ"}, {5, "e", ".eqp"}, {6, "v", ".ven"},
  }};
  return kinds;
}

const LibraryFileKind* profile_file_kind(const QString& profile_kind) {
  // Without this test, an empty kind would match the first entry, whose profile kind is empty, and
  // give ".uta".
  if (profile_kind.isEmpty()) return nullptr;
  for (const LibraryFileKind& k : library_file_kinds())
    if (k.profile_kind == profile_kind) return &k;
  return nullptr;
}

DialogFileKind dialog_file_kind(bool open_mode, std::optional<DialogCaller> caller,
                                const QString& profile_kind) {
  if (open_mode) return {"*" + zone_extension, ""};
  if (!caller) return {};
  QString ext;
  switch (*caller) {
    case DialogCaller::form1: ext = zone_extension; break;
    case DialogCaller::u_form: ext = library_file_kinds()[0].extension; break;
    case DialogCaller::shade: ext = library_file_kinds()[1].extension; break;
    case DialogCaller::profile:
      if (const LibraryFileKind* k = profile_file_kind(profile_kind)) ext = k->extension;
      break;
  }
  // A profile caller with an unknown kind leaves ext empty and so gets the same empty pattern and
  // extension as no caller.
  if (ext.isEmpty()) return {};
  return {"*" + ext, ext};
}

QString first_offered_name(std::optional<DialogCaller> caller, const QString& zone_file_name,
                           const QString& library_file_path) {
  if (caller == DialogCaller::form1) return zone_file_name;
  // Keeps what follows the last '/', so "lib/a.uta" offers "a.uta" and a path without '/' is
  // offered whole. An empty caller also takes this branch.
  return library_file_path.section('/', -1);
}

QString apply_extension_rule(const QString& text, const QString& extension) {
  QString name = trimmed_blanks(text);
  if (name.isEmpty()) return name;
  // Only the last dot is cut, and only after trimming, so " a.b " becomes "a" plus the extension.
  // A name of just "." leaves an empty base and returns the bare extension.
  const qsizetype dot = name.lastIndexOf('.');
  if (dot >= 0) name.truncate(dot);
  return name + extension;
}

QString bare_name_problem(const QString& name) {
  bool refused = name.contains('/') || name.contains('\\') || name.contains("..") ||
                 name.contains(',');
  // The category test catches control characters anywhere, tab and newline included. It runs
  // before the ASCII test, so such a name gets the first message.
  for (QChar c : name) refused = refused || c.category() == QChar::Other_Control;
  if (refused)
    return "Please enter a file name only: a name may not hold \"/\", \"\\\", \"..\", "
           "a comma or a control character.";
  // The calculation reads its file names as plain 8-bit text.
  for (QChar c : name)
    if (c.unicode() > 0x7e)
      return "Please use English letters, digits and signs only in a file name: the calculation "
             "engine can not read other characters.";
  return {};
}

bool matches_file_pattern(const QString& file_name, const QString& pattern) {
  if (!pattern.startsWith("*.")) return false;
  // mid(1) drops only the "*", so "*.zon" tests for the ending ".zon". A pattern not starting with
  // "*.", such as "*" or an empty one, matches nothing.
  return file_name.endsWith(pattern.mid(1), Qt::CaseInsensitive);
}

QString rename_base_name(const QString& old_name) {
  const qsizetype dot = old_name.lastIndexOf('.');
  return dot < 0 ? old_name : old_name.left(dot);
}

QString rename_target(const QString& old_name, const QString& answer) {
  const QString base = trimmed_blanks(answer);
  if (base.isEmpty()) return {};
  const qsizetype dot = old_name.lastIndexOf('.');
  // A name without "." has no extension to keep.
  const QString target = dot < 0 ? base : base + old_name.mid(dot);
  // Renaming "Room1.zon" with the answer " room1 " gives "room1.zon", which equals the old name
  // apart from case, so the result is empty and no rename happens.
  if (target.compare(old_name, Qt::CaseInsensitive) == 0) return {};
  return target;
}

bool lines_differ(const QStringList& first, const QStringList& second) {
  // The loop runs over the first list only. With first {"a"} and second {"a","b"} the result is
  // false, while swapping the lists gives true at i = 1, and an empty first list never differs.
  for (qsizetype i = 0; i < first.size(); ++i) {
    if (i >= second.size()) return true;
    if (first[i] != second[i]) return true;
  }
  return false;
}

QString continue_loading_question(bool zone_file_exists, const QString& zone_file_name) {
  const QString first = zone_file_exists
                            ? "The content of '" + zone_file_name + "' has been changed!"
                            : QString("The content has been changed!");
  return first + "\r" + "Do you still want to continue loading?";
}

QString template_missing_message(const QString& project_folder) {
  return "TEMPLATE.ZON not found in \" " + project_folder + " \"";
}

QString overwrite_question(const QString& name_box_text) {
  // The template name is matched exactly, case included, so "Template.zon" gets the general
  // question.
  if (name_box_text == template_zone_name)
    return "TEMPLATE.ZON already exist, Do you still want to replace it?";
  return "File already exist, Do you still want to replace it?";
}

QString delete_question(const QString& file_name) {
  return "Are you sure you want to delete ' " + file_name + " '  ? ";
}

QString copy_library_question(const QString& target_path) {
  return "File  \" " + target_path + " \" already exist! \nDo you still want to overwrite it?";
}
