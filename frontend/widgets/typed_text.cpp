/*
 * Follows a field's text as typed characters arrive, without rebuilding it. The constructor
 * records the text met, the clamped selection and the ASCII counts. type() appends to typed_ and
 * drops the selection once, and text() stitches the prefix, the typed characters and the suffix.
 * line_to_type turns offered text into one typable line or refuses it.
 */
#include "widgets/typed_text.h"

#include <algorithm>

namespace {
bool is_ascii(QChar c) { return c.unicode() < 128; }
}  // namespace

TypedText::TypedText(const QString& text, qsizetype selection_start, qsizetype selection_length) : met_(text) {
  start_ = std::clamp<qsizetype>(selection_start, 0, text.size());
  // The selection is clamped inside the text: start 5 and length 10 in an 8-character text become
  // start 5 and length 3.
  selected_ = std::clamp<qsizetype>(selection_length, 0, text.size() - start_);
  after_ = start_ + selected_;
  size_ = text.size();
  for (QChar c : text)
    if (is_ascii(c)) ++ascii_count_[c.unicode()];
}

bool TypedText::contains(QChar c) const {
  if (is_ascii(c)) return ascii_count_[c.unicode()] > 0;
  return text().contains(c);
}

QString TypedText::text() const {
  QString t;
  t.reserve(size_);
  t.append(QStringView(met_).left(start_)).append(typed_);
  if (selected_ > 0) t.append(QStringView(met_).mid(start_, selected_));  // nothing typed yet
  return t.append(QStringView(met_).mid(after_));
}

QString TypedText::text_with(QChar c) const {
  TypedText next = *this;
  next.type(c);
  return next.text();
}

void TypedText::begin_paste(qsizetype length) {
  pasted_ = true;
  to_come_ = length > 0 ? length - 1 : 0;
}

void TypedText::type(QChar c) {
  // The first character replaces the selection, which leaves the counts and size_ once; selected_
  // then stays zero.
  if (selected_ > 0) {
    for (QChar s : QStringView(met_).mid(start_, selected_))
      if (is_ascii(s)) --ascii_count_[s.unicode()];
    size_ -= selected_;
    selected_ = 0;
  }
  typed_.append(c);
  if (to_come_ > 0) --to_come_;
  ++size_;
  if (is_ascii(c)) ++ascii_count_[c.unicode()];
}

std::optional<QString> line_to_type(const QString& text) {
  QStringView t(text);
  const auto trim_blanks = [&t] {
    while (!t.isEmpty() && t.front() == u' ') t = t.mid(1);
    while (!t.isEmpty() && t.back() == u' ') t.chop(1);
  };
  trim_blanks();
  // Only one line break is dropped, after the outer blanks go; blanks before it are trimmed again.
  if (t.endsWith(u"\r\n")) t.chop(2);
  else if (t.endsWith(u'\n') || t.endsWith(u'\r')) t.chop(1);
  trim_blanks();
  for (QChar c : t)
    if (!c.isPrint()) return std::nullopt;
  return t.toString();
}
