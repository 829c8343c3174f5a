/*
 * Records, for one edit at a time, the state of each input that the edited input's change handling
 * writes, and on cancel puts those inputs back. start resets the record at focus time. write takes
 * snapshots before and after each recorded write. cancel compares each input's present state with
 * its last recorded one to choose what to restore.
 */
#include "widgets/edit_writes.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

#include "widgets/control_text.h"
#include "widgets/tag.h"

EditWrites::State EditWrites::state_of(const QWidget* input) {
  State s;
  if (auto* c = qobject_cast<const ComboBox*>(input)) {
    s.combo = c->state();
  } else {
    s.text = control_text(input);
    s.modified = user_edited(input);
  }
  s.tag = tag(input);
  s.typed = typed_record(input);
  return s;
}

void EditWrites::restore(QWidget* input, const State& s) {
  if (auto* c = qobject_cast<ComboBox*>(input); c && s.combo) {
    c->restore(*s.combo);
  } else if (auto* e = qobject_cast<QLineEdit*>(input)) {
    const QSignalBlocker block(e);
    if (e->text() != s.text) {
      e->setText(s.text);
      e->setCursorPosition(0);
    }
    e->setModified(s.modified);
  }
  set_tag(input, s.tag, s.typed);
}

void EditWrites::start(QWidget* edited) {
  edited_ = edited;
  written_.clear();
}

void EditWrites::write(const QWidget* source, QWidget* input, const std::function<void()>& write) {
  // Writes made during a cancel, writes to a null input, and writes by any control other than the
  // one being edited run without being recorded.
  if (cancelling_ || !input || source != edited_.data()) return write();
  const State now = state_of(input);
  auto written = [this, input] {
    return std::find_if(written_.begin(), written_.end(), [input](const Written& w) { return w.input == input; });
  };
  if (auto it = written(); it == written_.end()) written_.push_back(Written{input, now, now});
  // Something else wrote the input since: the cancel comes back to that, not to focus time.
  else if (now != it->after) it->before = now;
  write();
  // Found again: the write's own handling may have recorded further writes meanwhile.
  if (auto it = written(); it != written_.end()) it->after = state_of(input);
}

void EditWrites::cancel(const QWidget* edited, const std::function<void()>& put_back_text) {
  std::vector<std::pair<QPointer<QWidget>, State>> back;
  if (edited == edited_.data())
    for (const Written& w : written_)
      if (w.input) {
        const State now = state_of(w.input);
        // Example: an input still equal to `after` goes back to `before`. One changed since, by a
        // drop or a pick, is restored to its own present state, which undoes whatever
        // put_back_text's handling writes to it.
        back.emplace_back(w.input, now == w.after ? w.before : now);
      }
  // While the flag is set, writes made by put_back_text's change handling are not recorded.
  cancelling_ = true;
  put_back_text();
  cancelling_ = false;
  for (const auto& [input, state] : back)
    if (input) restore(input, state);
  if (edited == edited_.data()) written_.clear();
}
