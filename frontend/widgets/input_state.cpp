/*
 * input_state captures what a form input holds: a combo box's state, or a text box's text and
 * modified flag, plus its tag and typed record. restore_input_state writes these back with signals
 * blocked.
 */
#include "widgets/input_state.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "widgets/control_text.h"
#include "widgets/tag.h"

InputState input_state(QWidget* input) {
  InputState s;
  s.input = input;
  if (!input) return s;
  if (auto* c = qobject_cast<ComboBox*>(input)) {
    s.combo = c->state();
  } else {
    s.text = control_text(input);
    s.modified = user_edited(input);
  }
  s.tag = tag(input);
  s.typed = typed_record(input);
  return s;
}

void restore_input_state(const InputState& s) {
  QWidget* input = s.input.data();
  if (!input) return;
  if (auto* c = qobject_cast<ComboBox*>(input); c && s.combo) {
    c->restore(*s.combo);
  } else if (auto* e = qobject_cast<QLineEdit*>(input)) {
    const QSignalBlocker block(e);
    // Text is set only when it differs, so an unchanged field keeps its cursor, and a rewritten
    // one shows its start.
    if (e->text() != s.text) {
      e->setText(s.text);
      e->setCursorPosition(0);
    }
    e->setModified(s.modified);
  }
  set_tag(input, s.tag);
  set_typed_record(input, s.typed);
}
