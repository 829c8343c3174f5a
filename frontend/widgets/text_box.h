#pragma once

#include "widgets/elided_text.h"

// A one-line text box. changed() is the Change handling: emitted at once for every
// change of the text, typed or set by code (set_text). A text longer than the box
// shows its start and a mark while the user is not typing in it.
class TextBox : public ElidingLineEdit {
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
