#pragma once

#include <QLineEdit>

// A line edit whose text, longer than its room, shows its start cut after a
// whole character and ended with the mark "…" wherever the user is not typing
// in it: without the focus, or read-only (a field that a chooser fills). The
// tooltip of cut texts (form_style.h) holds the whole text. While the user
// types, it is a plain line edit scrolled to the cursor.
class ElidingLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
};
