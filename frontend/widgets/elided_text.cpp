#include "widgets/elided_text.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

#include "widgets/form_style.h"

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
