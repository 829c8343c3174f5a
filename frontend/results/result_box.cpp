/*
 * Paints a read-only result box: while it has focus or its text fits the text room, the base text
 * box paints as usual; otherwise the style draws the frame and the text is cut with a trailing
 * ellipsis at the right edge.
 */
#include "results/result_box.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include "widgets/form_style.h"

void ResultBox::paintEvent(QPaintEvent* event) {
  const QRect room = line_edit_text_room(this);
  const QFontMetrics fm = fontMetrics();
  const QString text = displayText();
  if (hasFocus() || fm.horizontalAdvance(text) <= room.width()) {
    TextBox::paintEvent(event);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
  // On the line the box itself would write its text on.
  const QRect line(room.x(), room.y() + (room.height() - fm.height() + 1) / 2, room.width(), fm.height());
  p.setPen(panel.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  p.drawText(line, Qt::AlignLeft | Qt::AlignTop, fm.elidedText(text, Qt::ElideRight, room.width()));
}
