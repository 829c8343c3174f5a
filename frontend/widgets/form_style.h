#pragma once

#include <QFont>
#include <QProxyStyle>

// The look the form designs were made for: the main form's font and thin inner
// metrics (2-pixel borders, small text margins, a narrow list button, a frame's
// caption on its outline), so that a design width in twips holds the text it was
// made to hold. A single-line text that still does not fit is drawn cut with an
// ellipsis at its end, and its whole text shows as a tooltip.
class FormStyle : public QProxyStyle {
  Q_OBJECT

 public:
  FormStyle();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override;
};

// Arial 8.25 pt, the main form's font (Liberation Sans is its metric twin here).
QFont form_font();

// Gives a window the main form's font and makes sure the form style and the
// tooltip of cut texts are in place for the whole program.
void apply_form_look(QWidget* window);

// The whole text of a control whose text is drawn cut, else empty.
QString cut_text(const QWidget* control);

// Rectangle in which a line edit draws its text.
QRect line_edit_text_room(const class QLineEdit* edit);
