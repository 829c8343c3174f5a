#include "widgets/elided_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>

#include "platform/services.h"
#include "widgets/control_events.h"
#include "widgets/control_text.h"
#include "widgets/form_style.h"
#include "widgets/typed_text.h"

void ElidingLineEdit::paintEvent(QPaintEvent* event) {
  const QString text = displayText();
  const QFontMetrics fm = fontMetrics();
  const QRect room = line_edit_text_room(this);
  const bool typing = hasFocus() && !isReadOnly();
  if (typing || fm.horizontalAdvance(text) <= room.width()) {
    QLineEdit::paintEvent(event);
    return;
  }
  // The line edit's own panel, then the cut text where the line edit puts its
  // first character, so that the text does not move when the typing starts.
  QPainter p(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);

  const QString shown = fm.elidedText(text, Qt::ElideRight, room.width());
  QTextLayout layout(shown, font());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  // A selection (the whole name on focus) covers the mark where it covers what the mark hides.
  QList<QTextLayout::FormatRange> selection;
  if (hasFocus() && hasSelectedText()) {
    const int kept = static_cast<int>(shown.size()) - 1;
    const int start = std::min(selectionStart(), kept);
    const int end = selectionEnd() > kept ? kept + 1 : selectionEnd();
    QTextCharFormat marked;
    marked.setBackground(palette().highlight());
    marked.setForeground(palette().highlightedText());
    if (end > start) selection.append({start, end - start, marked});
  }
  const int height = std::max(fm.boundingRect(text).height(), fm.height());
  const int top = room.top() + (room.height() - height + 1) / 2;
  p.setClipRect(room.adjusted(-2, 0, 2, 0));  // with the margins the line edit draws into
  p.setPen(palette().text().color());
  layout.draw(&p, QPointF(room.left(), top - (line.ascent() - fm.ascent())), selection);
}

void ElidingLineEdit::changeEvent(QEvent* event) {
  // Leaving the active window ends the typing as leaving the field does.
  if (event->type() == QEvent::ActivationChange) update();
  QLineEdit::changeEvent(event);
}

QWidget* ElidingLineEdit::key_receiver() {
  auto* combo = qobject_cast<QComboBox*>(parentWidget());
  if (combo && combo->lineEdit() == this) return combo;
  return this;
}

bool ElidingLineEdit::take_text(const QString& text) {
  const std::optional<QString> line = line_to_type(text);
  if (line && line->isEmpty()) return false;  // nothing to type
  QPointer<QWidget> receiver = key_receiver();
  const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
  if (!line || !takes_whole(*line, start, selectionLength())) {
    services().beep();
    return false;
  }
  insert(*line);
  // The release of the last key, as after typing: handlers that follow the text on release see it.
  const QChar last = line->back();
  if (receiver && last.unicode() < 0x80) raise_key_up(receiver, last.toUpper().unicode());
  return true;
}

bool ElidingLineEdit::would_take(const QString& text, int at) {
  const std::optional<QString> line = line_to_type(text);
  return line && !line->isEmpty() && takes_whole(*line, at, 0);
}

bool ElidingLineEdit::takes_whole(const QString& line, qsizetype start, qsizetype selected) {
  return !isReadOnly() && isEnabled() && fits_whole(line, start, selected) &&
         keys_accept(key_receiver(), line, TypedText(text(), start, selected));
}

bool ElidingLineEdit::fits_whole(const QString& line, qsizetype start, qsizetype selected) {
  const qsizetype kept = text().size() - selected;
  if (kept + line.size() > maxLength()) return false;
  if (!validator()) return true;
  QString result = text().left(start) + line + text().mid(start + selected);
  int position = static_cast<int>(start + line.size());
  return validator()->validate(result, position) != QValidator::Invalid;
}

void ElidingLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    take_text(QGuiApplication::clipboard()->text());
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void ElidingLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* paste : menu->actions()) {
    if (!paste->text().startsWith(QLineEdit::tr("&Paste"))) continue;
    QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(paste, &QAction::triggered, this, [this] {
      if (give_focus(key_receiver())) take_text(QGuiApplication::clipboard()->text());
    });
  }
  menu->popup(event->globalPos());
}

void ElidingLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection where the system has one.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    if (rect().contains(event->position().toPoint()) && give_focus(key_receiver()))
      take_text(QGuiApplication::clipboard()->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void ElidingLineEdit::dragEnterEvent(QDragEnterEvent* event) { answer_drag(event, event->position()); }

void ElidingLineEdit::dragMoveEvent(QDragMoveEvent* event) { answer_drag(event, event->position()); }

void ElidingLineEdit::dropEvent(QDropEvent* event) { take_drop(event, event->position()); }

void ElidingLineEdit::answer_drag(QDropEvent* event, QPointF at) {
  // Told before the drop; the drop itself still follows what the focus change leaves.
  if (event->mimeData()->hasText() && would_take(event->mimeData()->text(), cursorPositionAt(at.toPoint()))) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return;
  }
  event->setDropAction(Qt::IgnoreAction);
  event->ignore();
}

void ElidingLineEdit::take_drop(QDropEvent* event, QPointF at) {
  const auto refused = [event] {
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
  };
  if (isReadOnly() || !isEnabled() || !event->mimeData()->hasText()) return refused();
  const QString text = event->mimeData()->text();
  const int caret = cursorPositionAt(at.toPoint());
  QPointer<ElidingLineEdit> guard(this);
  if (!focus_for_drop() || !guard) return refused();
  setCursorPosition(caret);
  if (!take_text(text)) return refused();
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

bool ElidingLineEdit::focus_for_drop() {
  // As a click there gives it, also while the window is inactive (the drag came from
  // another program).
  QPointer<QWidget> receiver = key_receiver();
  QPointer<QLineEdit> left = edit_field_of(window()->focusWidget());
  const QString left_text = left ? left->text() : QString();
  if (give_focus(receiver)) return true;
  // The field being left refused its value and shows again the one it keeps: the user's
  // next click leaves it with that one, as a menu paste finds it. The drag was answered
  // that its text goes in, so the drop is that next click too.
  return receiver && left && left->text() != left_text && give_focus(receiver);
}

void ElidingLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (commit.isEmpty()) return QLineEdit::inputMethodEvent(event);
  // The composition goes on as the method shows it; what it commits is typed.
  QInputMethodEvent rest(event->preeditString(), event->attributes());
  rest.setCommitString({}, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&rest);
  take_text(commit);
}
