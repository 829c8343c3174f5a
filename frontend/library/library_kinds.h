#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The six library kinds, the chooser request and the library header.
namespace library {

struct LibraryKind {
  int number;         // 1 to 6, the number of the chooser request
  QString pattern;    // "*.uta", ...
  QString field;      // the input form's field (control or array name)
  bool row_field;     // the field is a control array, element = request row
  QString button;     // chooser button array of the input form
  QString frame;      // frame holding the button
};

// Kind 1 to 6; nullptr for any other number.
const LibraryKind* library_kind(int number);

// The chooser request "kind,row" (plain decimals).
struct LibraryRequest {
  int kind = 0;
  int row = 0;
};
QString request_text(int kind, int row);
// Nothing unless field 0 is a kind 1 to 6 and field 1 a row number >= 0.
std::optional<LibraryRequest> parse_request(const QString& library_selector);

// The header check of the chooser on a file's first line: "u", "w", "pe", "pl", "po",
// "pv"; "no" for a line that is not a library header; empty for a profile header whose
// field 2 is no profile letter. Fields are compared exactly, nothing trimmed.
QString header_check(const QString& first_line);
// The same on a file: "no" when it cannot be read or is empty.
QString header_check_file(const QString& path);

// The library kind a header check result opens: 1 "u", 2 "w", 3 "pl", 4 "po", 5 "pe",
// 6 "pv"; 0 otherwise.
int kind_of_header(const QString& check);
// The kind of a profile letter "e", "l", "o", "v"; 0 otherwise.
int kind_of_profile(const QString& profile_kind);

// A name typed into a name box: empty when it is a bare file name, else the message.
QString typed_name_problem(const QString& name);

// A number of a library file as the engine reads it: the whole text, blanks around it
// aside, is a decimal number ("50", "-1.5", ".5", "2e3", "1.5D2") that is finite in single
// precision; nothing otherwise (empty text, "9x", "inf", "nan", "1e39").
std::optional<double> file_number(const QString& text);

}  // namespace library
