#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "units/dialog_caller.h"

// Pure rules of the zone file commands and of the open / save-as dialog:
// names, extensions, question texts and the snapshot comparison.

// The zone file's extension.
inline const QString zone_extension = ".zon";

// The six library kinds: the chooser's kind number, the profile editor's kind
// ("l", "o", "e", "v"; empty for the U-value and shading files) and the extension.
struct LibraryFileKind {
  int number;
  QString profile_kind;
  QString extension;
};
const std::array<LibraryFileKind, 6>& library_file_kinds();
// The library kind of a profile kind (exact); nullptr for any other text.
const LibraryFileKind* profile_file_kind(const QString& profile_kind);

// File pattern and forced extension of one use of the dialog.
struct DialogFileKind {
  QString pattern;    // "*.zon", "*.uta", ...; empty for no caller
  QString extension;  // ".zon", ".uta", ...; empty in open mode and for no caller
};

// Open mode lists zone files and forces no extension; save-as mode picks the kind by
// the caller and, for the profile editor, by the profile kind (exact).
DialogFileKind dialog_file_kind(bool open_mode, std::optional<DialogCaller> caller,
                                const QString& profile_kind);

// The name the save-as box first offers: the zone file name for the zone, else the last
// element of the library file's path.
QString first_offered_name(std::optional<DialogCaller> caller, const QString& zone_file_name,
                           const QString& library_file_path);

// Trim; an empty text stays empty; else drop the last "." and what follows, then append
// the extension ("a.b.c" -> "a.b.zon", "abc" -> "abc.zon", "abc." -> "abc.zon").
QString apply_extension_rule(const QString& text, const QString& extension);

// Empty when the typed name is a bare file name; else the message that refuses it
// (a folder separator, "..", a control character, a comma, or a character beyond
// printable ASCII, which the calculation engine can not read).
QString bare_name_problem(const QString& name);

// Whether a listed file name matches the pattern's extension, letter case ignored.
bool matches_file_pattern(const QString& file_name, const QString& pattern);

// Base name shown in the rename input box: all "."-separated parts but the last, joined again.
QString rename_base_name(const QString& old_name);

// The new name of a rename: trimmed answer & "." & old extension. Empty when there is
// nothing to do: an empty answer, or the same name as before (letter case ignored).
QString rename_target(const QString& old_name, const QString& answer);

// The unsaved-change comparison: true when some line of the first list differs from the
// second list's line at that place, or the second list ends earlier. Lines of the second
// list beyond the first list's end are not compared.
bool lines_differ(const QStringList& first, const QStringList& second);

// Question and message texts.
QString continue_loading_question(bool zone_file_exists, const QString& zone_file_name);
QString template_missing_message(const QString& project_folder);
QString overwrite_question(const QString& name_box_text);
QString delete_question(const QString& file_name);
QString copy_library_question(const QString& target_path);
