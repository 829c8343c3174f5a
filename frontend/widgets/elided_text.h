#pragma once

#include <QLineEdit>

// A line edit whose text, longer than its room, shows its start cut after a
// whole character and ended with the mark "…" wherever the user is not typing
// in it: without the focus, or read-only (a field that a chooser fills). The
// tooltip of cut texts (form_style.h) holds the whole text. While the user
// types, it is a plain line edit scrolled to the cursor.
//
// Text enters as typed keys or whole: a paste (keys, context menu, middle button), a
// text dropped onto it and a text composed by an input method go in with one insert
// when the field's key handlers and validator would let every character of it through
// typed (blanks around it and one line break at its end left out), else not at all,
// with the beep of a refused key. A field holds one line. A drag is told that its drop
// is taken (a copy) only when its text went in.
class ElidingLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;

  // Takes `text` from the caret or over the selection when typing would take it whole;
  // true when it went in. Refused: nothing changes and the user hears a beep.
  bool take_text(const QString& text);
  // A text drag over the field at `at` (its own coordinates): answered with a copy where
  // a drop there would take the text as the field stands, else refused (IgnoreAction).
  void answer_drag(QDropEvent* event, QPointF at);
  // A drop at `at`: the field gets the focus (focus_for_drop), then takes the text at
  // that place through take_text. The drop is accepted as a copy only when
  // the text went in, else ignored with IgnoreAction.
  void take_drop(QDropEvent* event, QPointF at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // The control whose key handlers see this field's keys (a combo box for its edit field).
  QWidget* key_receiver();
  // Typing stops at the field's length and at its validator, also within a pasted text:
  // true when `line` typed over [start, start + selected) passes both.
  bool fits_whole(const QString& line, qsizetype start, qsizetype selected);
  // Whether a drop of `text` with the caret at `at` would go in whole (nothing changes).
  bool would_take(const QString& text, int at);
  // The focus for a drop: as a click gives it, or, where the field being left refused
  // its value and shows again the one it keeps, as a second click then gives it. False
  // when the field being left keeps it.
  bool focus_for_drop();
  // Whether `line` typed over [start, start + selected) would go in whole: the field is
  // editable, and its length, validator and key handlers let every character through.
  bool takes_whole(const QString& line, qsizetype start, qsizetype selected);
};
