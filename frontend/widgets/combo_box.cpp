#include "widgets/combo_box.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "widgets/elided_text.h"

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setLineEdit(new ElidingLineEdit(this));
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setFocusPolicy(Qt::StrongFocus);  // the wheel gives no focus either
  // A drop beside the edit field (frame, arrow) reaches it too.
  setAcceptDrops(true);
  // With a placeholder, the first items added do not select item 0: a new list has no choice.
  setPlaceholderText(" ");
  connect(this, &QComboBox::activated, this, &ComboBox::on_activated);
  connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::on_text_edited);
  // Qt selects an item equal to the text when editing finishes (leave, Enter) and
  // reports it as a pick; here leaving runs no click handling.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

bool ComboBox::set_list_index(int index) {
  if (index < -1 || index >= count()) return false;
  forget_kept_record();
  {
    const QSignalBlocker block(this);
    setCurrentIndex(index);
  }
  emit clicked();
  return true;
}

int ComboBox::item_shown_as(const QString& text) const {
  if (!list_only_) return -1;
  const int exact = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (exact >= 0) return exact;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return -1;
  for (int i = 0; i < count(); ++i)
    if (itemText(i).trimmed() == trimmed) return i;
  return -1;
}

void ComboBox::set_text(const QString& text) {
  forget_kept_record();
  {
    const QSignalBlocker block(this);
    setCurrentIndex(item_shown_as(text));
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(0);
  }
  emit changed();
}

void ComboBox::set_text_keeping(const QString& text, const QString& record) {
  set_text(text);
  kept_record_ = record;
  kept_shown_ = text;
}

void ComboBox::put_back(const QString& text) {
  const QString record = text == kept_shown_ ? kept_record_ : QString();
  if (lineEdit()->text() != text) set_text(text);
  if (!record.isEmpty()) {
    kept_record_ = record;
    kept_shown_ = text;
  }
  lineEdit()->setModified(false);
}

ComboBox::State ComboBox::state() const {
  return {lineEdit()->text(), currentIndex(), kept_record_, kept_shown_, lineEdit()->isModified()};
}

void ComboBox::restore(const State& s) {
  {
    const QSignalBlocker block(this);
    setCurrentIndex(s.list_index);
    if (lineEdit()->text() != s.text) {
      lineEdit()->setText(s.text);
      lineEdit()->setCursorPosition(0);
    }
  }
  lineEdit()->setModified(s.modified);
  kept_record_ = s.kept_record;
  kept_shown_ = s.kept_shown;
}

QString ComboBox::kept_record() const {
  const bool holds = lineEdit()->text() == kept_shown_ && !lineEdit()->isModified();
  return holds ? kept_record_ : QString();
}

void ComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (!tab_selects_ && lineEdit()->hasSelectedText()) lineEdit()->setCursorPosition(0);
}

void ComboBox::showPopup() {
  QAbstractItemView* list = view();
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, list->sizeHintForIndex(model()->index(i, 0)).width());
  const int frame = 2 * list->frameWidth();
  const int bar = count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
  list->setMinimumWidth(widest + frame + bar);
  QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  // Enter would select a matching item and report it as a pick; here it does neither.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !view()->isVisible()) {
    event->ignore();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

void ComboBox::on_text_edited(const QString& text) {
  // A typed text equal to an item selects it; any other text leaves no item selected.
  const int match = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (match != currentIndex()) {
    const int cursor = lineEdit()->cursorPosition();
    const QSignalBlocker block(this);
    setCurrentIndex(match);
    if (lineEdit()->text() != text) lineEdit()->setText(text);
    lineEdit()->setCursorPosition(cursor);
  }
  emit changed();
}

void ComboBox::on_activated(int index) {
  // A pick from the list: the same path as set_list_index.
  forget_kept_record();
  if (currentIndex() != index) {
    const QSignalBlocker block(this);
    setCurrentIndex(index);
  }
  emit clicked();
}

void ComboBox::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void ComboBox::dragMoveEvent(QDragMoveEvent* event) {
  auto* edit = qobject_cast<ElidingLineEdit*>(lineEdit());
  if (!edit) return event->ignore();
  edit->answer_drag(event, edit->mapFrom(this, event->position()));
}

void ComboBox::dropEvent(QDropEvent* event) {
  auto* edit = qobject_cast<ElidingLineEdit*>(lineEdit());
  if (!edit) return event->ignore();
  edit->take_drop(event, edit->mapFrom(this, event->position()));
}
