#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "widgets/combo_box.h"

// What the change handling of the input being edited wrote into other inputs (the
// people count that follows the floor area). A cancelled edit puts each such input
// back as it was before that handling wrote it, and only while it still holds what the
// handling wrote: a write by anything else since (a drop, a pick, a hand-back) stays,
// and an edit whose handling wrote nothing puts nothing back.
class EditWrites {
 public:
  // A new edit of `edited` (its focus): nothing written yet.
  void start(QWidget* edited);
  // `write` of `input`, made by the change handling of `source`: recorded when `source`
  // is the input being edited, else only run.
  void write(const QWidget* source, QWidget* input, const std::function<void()>& write);
  // The edit of `edited` is cancelled: `put_back_text` shows its text from focus time
  // again (its change handling may run and write again), then every input written is as
  // decided above. Nothing is recorded afterwards until the next write.
  void cancel(const QWidget* edited, const std::function<void()>& put_back_text);

  // All an input holds: its text (a combo's choice and the number kept behind its text),
  // whether the user edited it, its Tag and its typed-text record.
  struct State {
    std::optional<ComboBox::State> combo;  // a combo box
    QString text;                          // a text box
    bool modified = false;                 // a text box
    QString tag, typed;
    bool operator==(const State&) const = default;
  };
  static State state_of(const QWidget* input);
  // Writes a state back without running any click or change handling.
  static void restore(QWidget* input, const State& state);

 private:
  struct Written {
    QPointer<QWidget> input;
    State before;  // what a cancel puts back
    State after;   // what the handling wrote last
  };
  QPointer<QWidget> edited_;
  std::vector<Written> written_;
  bool cancelling_ = false;
};
