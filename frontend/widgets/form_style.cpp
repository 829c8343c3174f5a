/*
 * A Fusion-based proxy style draws combo boxes and group boxes with fixed narrow metrics. It cuts
 * over-long single-line text with an ellipsis, or wraps it in rooms two lines high. cut_text
 * measures, per kind of control, whether its text overflows, and a filter on the application shows
 * that text as a tooltip. apply_form_look installs the style and the filter when the style is not
 * yet a FormStyle.
 */
#include "widgets/form_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QToolTip>

namespace {

// Metrics at 96 dpi that leave a design width its room for text: a 2-pixel sunken
// border, a list button as wide as a scroll bar, an edit field one pixel inside the
// border.
constexpr int combo_border = 2;
constexpr int list_button = 17;

// A caption as shown: "&&" is "&", a single "&" marks the mnemonic.
QString without_mnemonic(QString t) {
  // Doubled ampersands are parked as QChar(1) while single ones are removed: "Save && E&xit"
  // becomes "Save & Exit".
  t.replace("&&", QChar(1));
  t.remove('&');
  return t.replace(QChar(1), '&');
}

QString without_trailing_blanks(const QString& t) {
  qsizetype n = t.size();
  while (n > 0 && t[n - 1].isSpace()) --n;
  return t.left(n);
}

// Shows the whole text of a cut control as its tooltip.
class CutTextTips : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    // A control's own tooltip wins. The cut-text tip appears only when that tooltip is empty and
    // cut_text reports the text as cut.
    if (!w->toolTip().isEmpty()) return false;
    const QString whole = cut_text(w);
    if (whole.isEmpty()) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole, w);
    return true;
  }
};

}  // namespace

FormStyle::FormStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                const QWidget* widget) const {
  if (control == CC_ComboBox) {
    const QRect r = option->rect;
    // Example: r 100 wide from x 0 puts the arrow at x 81..97, leaving a 2-pixel border at 98..99.
    const QRect button(r.right() - combo_border - list_button + 1, r.top() + combo_border, list_button,
                       r.height() - 2 * combo_border);
    switch (sub) {
      case SC_ComboBoxArrow: return button;
      case SC_ComboBoxEditField:
        // The field starts one pixel inside the border and runs up to the button: x 1..80 for that
        // box.
        return QRect(r.left() + combo_border - 1, r.top() + combo_border, button.left() - r.left() - combo_border + 1,
                     r.height() - 2 * combo_border);
      default: break;
    }
  }
  if (control == CC_GroupBox) {
    // The caption sits on the top line, so the rows below keep the frame's design height.
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QFontMetrics fm = option->fontMetrics;
    // The outline runs through the caption's middle, half a text line down, while the contents
    // start a full text line down.
    const int line = fm.height() / 2;
    switch (sub) {
      case SC_GroupBoxFrame: return option->rect.adjusted(0, line, 0, 0);
      case SC_GroupBoxContents: return option->rect.adjusted(2, fm.height(), -2, -2);
      case SC_GroupBoxLabel: {
        if (!box) break;
        const int width = fm.horizontalAdvance(without_mnemonic(box->text)) + 4;
        return QRect(option->rect.left() + 6, option->rect.top(), width, fm.height());
      }
      default: break;
    }
  }
  return QProxyStyle::subControlRect(control, option, sub, widget);
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (control == CC_GroupBox) {
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
      const QRect label = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
      QStyleOptionGroupBox frame = *box;
      // The frame is drawn without its label and with the label's rectangle clipped out, so the
      // outline breaks behind the caption. The caption is then drawn centred through this style's
      // drawItemText.
      frame.subControls = box->subControls & ~SC_GroupBoxLabel;
      painter->save();
      if (!box->text.isEmpty()) painter->setClipRegion(QRegion(option->rect) - QRegion(label));
      QProxyStyle::drawComplexControl(control, &frame, painter, widget);
      painter->restore();
      if (!box->text.isEmpty() && (box->subControls & SC_GroupBoxLabel))
        drawItemText(painter, label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
      return;
    }
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  if (element == PE_FrameGroupBox) {
    // An etched outline exactly on the frame's rectangle.
    const QRect r = option->rect;
    painter->save();
    painter->setPen(option->palette.color(QPalette::Mid));
    // Two outlines one pixel apart, dark then light, make the etched line. A stroked QRect covers
    // one pixel more than its size, which -2 and -1 take back.
    painter->drawRect(r.adjusted(0, 0, -2, -2));
    painter->setPen(option->palette.color(QPalette::Light));
    painter->drawRect(r.adjusted(1, 1, -1, -1));
    painter->restore();
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FormStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                             const QString& text, QPalette::ColorRole role) const {
  if (!(flags & Qt::TextWordWrap) && !text.contains('\n')) {
    const QFontMetrics fm = painter->fontMetrics();
    const int mnemonic = flags & Qt::TextShowMnemonic ? Qt::TextShowMnemonic : 0;
    const QString shown = without_trailing_blanks(text);
    // When mnemonics are shown, the width is measured without the ampersands, which take no room.
    if (fm.horizontalAdvance(mnemonic ? without_mnemonic(shown) : shown) > rect.width()) {
      // A caption wraps where its control was made several lines high for it, else
      // it is cut at its end.
      if (rect.height() >= 2 * fm.height()) {
        QProxyStyle::drawItemText(painter, rect, flags | Qt::TextWordWrap, palette, enabled, shown, role);
        return;
      }
      // The mnemonic flag makes elidedText treat ampersands as the painter will. The cut text is
      // then drawn left-aligned whatever the given alignment.
      const QString cut = fm.elidedText(shown, Qt::ElideRight, rect.width(), mnemonic);
      QProxyStyle::drawItemText(painter, rect, (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft, palette, enabled,
                                cut, role);
      return;
    }
  }
  QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
}

QFont form_font() {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  f.setPointSizeF(8.25);
  return f;
}

void apply_form_look(QWidget* window) {
  // The style check installs the style and the tooltip filter only once, however many windows call
  // this.
  if (!qobject_cast<FormStyle*>(QApplication::style())) {
    QApplication::setStyle(new FormStyle);
    qApp->installEventFilter(new CutTextTips(qApp));
  }
  window->setFont(form_font());
}

QRect line_edit_text_room(const QLineEdit* e) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->rect();
  // The frame width counts only when the edit has a frame. The room is the style's contents
  // rectangle minus the text margins and 2 pixels per side.
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
  return r.adjusted(2, 0, -2, 0);  // the line edit's own margin
}

QString cut_text(const QWidget* w) {
  const QFontMetrics fm = w->fontMetrics();
  QString text;
  QRect room;
  bool wrap = false;
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->textFormat() == Qt::RichText) return {};
    text = without_trailing_blanks(l->text());
    room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    wrap = l->wordWrap();
  } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
    text = e->displayText();
    // Line edits compare their display text, which is masked in password fields, and never take
    // the wrapping branch.
    return fm.horizontalAdvance(text) > line_edit_text_room(e).width() ? text : QString();
  } else if (const auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable()) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.subControls = QStyle::SC_All;
    text = c->currentText();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    // The field counts as 2 pixels narrower: for an 80-pixel field, text wider than 78 pixels is
    // cut.
    return fm.horizontalAdvance(text) > field.width() - 2 ? text : QString();
  } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    text = without_mnemonic(b->text());
    room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
  } else {
    return {};
  }
  // Wrapping labels, and labels or buttons at least two lines high, are laid out at their room's
  // width with near-unlimited height. They are cut when the block is wider, because a word is
  // longer than the room, or taller than the room.
  if (wrap || room.height() >= 2 * fm.height()) {
    const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
    return need.width() > room.width() || need.height() > room.height() ? text : QString();
  }
  return fm.horizontalAdvance(text) > room.width() ? text : QString();
}
