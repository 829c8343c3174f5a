#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The text of an input as the next typed character meets it: the field's text and
// the selection that the character replaces (none: the caret). The key rules ask it
// what they need to know about the field, so that they judge a character the same
// way whether it is typed or is one character of a paste being checked. A paste is
// checked by letting each accepted character go in with type(), which never builds
// the text again: checking a text costs time in proportion to its length.
class TypedText {
 public:
  TypedText() = default;
  // `text` with [selection_start, selection_start + selection_length) selected.
  TypedText(const QString& text, qsizetype selection_start, qsizetype selection_length);

  qsizetype size() const { return size_; }                       // the whole text, selection included
  qsizetype selected_size() const { return selected_; }          // what the character replaces
  bool whole_text_selected() const { return selected_ == size_; }
  bool contains(QChar c) const;                                  // anywhere in the text, selection included
  QString text() const;                                          // as it stands (costs its length)
  QString text_with(QChar c) const;                              // as it will be once `c` is in
  // The character belongs to a paste, a drop or an input method's text being checked:
  // a rule refuses it without a sign of its own (the whole text gets one) and changes nothing.
  bool pasted() const { return pasted_; }
  // Within a pasted text: whether this is its first character, and how many follow it.
  bool first_of_paste() const { return pasted_ && typed_.isEmpty(); }
  qsizetype still_to_come() const { return to_come_; }
  // Marks the text as meeting the characters of a pasted text of `length` characters.
  void begin_paste(qsizetype length);

  // `c` replaces the selection (the first time) or goes in at the caret.
  void type(QChar c);

 private:
  QString met_;  // the text as the first character meets it
  qsizetype start_ = 0, selected_ = 0, size_ = 0;
  qsizetype after_ = 0;  // where the text after the caret begins in met_
  QString typed_;
  bool pasted_ = false;
  qsizetype to_come_ = 0;
  // How often each ASCII character occurs in the text; others are looked up.
  std::array<qsizetype, 128> ascii_count_{};
};

// What a paste, a drop or an input method offers an input, as a typist would have
// entered it: blanks around it and one line break at its end (CR LF, LF or CR) left
// out. Nothing (std::nullopt) when another control or unprintable character is in it:
// no key types it, so the text cannot go in whole.
std::optional<QString> line_to_type(const QString& text);
