#pragma once

#include <QLineEdit>

// A one-line text box. changed() is the Change handling: emitted at once for every
// change of the text, typed or set by code (set_text).
class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);
  // A text set by code shows its start.
  void set_text(const QString& t) {
    setText(t);
    setCursorPosition(0);
  }

 signals:
  void changed();
};
