/*
 * Describes the six library kinds: file pattern, input field, whether it has rows, chooser button
 * and frame. Chooser requests are written as "kind,row" text and parsed back strictly. Library
 * files are classified by their first line's header code, which maps to a kind number. Numbers are
 * parsed as library files write them.
 */
#include "library/library_kinds.h"

#include <QRegularExpression>
#include <array>
#include <cfloat>
#include <cmath>

#include "units/file_command_rules.h"
#include "platform/text_files.h"
#include "units/input_helpers.h"

namespace library {

namespace {

// Kind number n takes entry n-1 of library_file_kinds, with "*" before its extension.
QString pattern_of(int number) { return "*" + library_file_kinds()[number - 1].extension; }

const std::array<LibraryKind, 6> kinds = {{
    {1, pattern_of(1), "Text12", false, "callfilename1", "Frame9"},
    {2, pattern_of(2), "Combo26", true, "callfilename2", "Fr_glass"},
    {3, pattern_of(3), "Combo29", true, "callfilename3", "Fr_light"},
    {4, pattern_of(4), "Combo33", false, "callfilename4", "Fr_people"},
    {5, pattern_of(5), "Combo36", true, "callfilename5", "Fr_equip"},
    {6, pattern_of(6), "Combo40", false, "callfilename6", "Fr_outdoor"},
}};

// A plain decimal without sign, blanks or leading zeros.
std::optional<int> plain_decimal(const QString& text) {
  // At most nine digits, so toInt cannot overflow. "007" and "-1" fail, and "12" gives 12.
  if (text.isEmpty() || text.size() > 9) return std::nullopt;
  for (QChar c : text)
    if (c < '0' || c > '9') return std::nullopt;
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  return text.toInt();
}

}  // namespace

const LibraryKind* library_kind(int number) {
  return number >= 1 && number <= 6 ? &kinds[number - 1] : nullptr;
}

QString request_text(int kind, int row) { return QString::number(kind) + "," + QString::number(row); }

std::optional<LibraryRequest> parse_request(const QString& library_selector) {
  const QStringList f = split_comma(library_selector);
  // Fields past the second are ignored; "7,0" fails because kind 7 does not exist.
  if (f.size() < 2) return std::nullopt;
  const auto kind = plain_decimal(f[0]);
  const auto row = plain_decimal(f[1]);
  if (!kind || !row || !library_kind(*kind)) return std::nullopt;
  return LibraryRequest{*kind, *row};
}

QString header_check(const QString& first_line) {
  const QStringList f = split_comma(first_line);
  if (f.size() < 2) return "no";
  const QString& kind = f[1];
  // "u" and "w" pass as they are. "p" needs a third field of e, l, o or v and gives "pe" and so
  // on. "no" marks an unrecognised file, while an empty result opens nothing silently.
  if (kind == "u") return "u";
  if (kind == "w") return "w";
  if (kind == "p") {
    if (f.size() < 3) return "no";
    const QString& p = f[2];
    if (p == "e" || p == "l" || p == "o" || p == "v") return "p" + p;
    return {};
  }
  // The whole strings "pe", "pl", "po" in field 1 open nothing and are not reported.
  if (kind == "pe" || kind == "pl" || kind == "po") return {};
  return "no";
}

QString header_check_file(const QString& path) {
  bool ok = false;
  const QStringList lines = read_text_lines(path, &ok);
  // A file that cannot be read or is empty counts as "no".
  if (!ok || lines.isEmpty()) return "no";
  return header_check(lines.first());
}

int kind_of_header(const QString& check) {
  if (check == "u") return 1;
  if (check == "w") return 2;
  // For "pl" and the like, the second letter goes to kind_of_profile; "no" and an empty check give
  // 0.
  if (check.size() == 2 && check[0] == 'p') return kind_of_profile(check.mid(1));
  return 0;
}

int kind_of_profile(const QString& profile_kind) {
  const LibraryFileKind* k = profile_file_kind(profile_kind);
  return k ? k->number : 0;
}

QString typed_name_problem(const QString& name) { return bare_name_problem(name); }

std::optional<double> file_number(const QString& text) {
  // Takes an optional sign, digits with an optional point or a leading point, and an exponent with
  // e or d, so "1.5D3" reads as 1500. Values beyond single-precision range are refused.
  static const QRegularExpression number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?$)");
  QString t = text.trimmed();
  if (!number.match(t).hasMatch()) return std::nullopt;
  t.replace('d', 'e').replace('D', 'e');
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v) || std::fabs(v) > FLT_MAX) return std::nullopt;
  return v;
}

}  // namespace library
