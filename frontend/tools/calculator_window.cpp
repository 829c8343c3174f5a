/*
 * Builds the modeless Calculator dialog: each button passes its caption to a Calculator, and the
 * readout label shows the result. Pressing the readout starts a drag that carries its text under
 * calculator_mime_type. A file-level drag icon is set to valid or invalid by whatever target the
 * drag enters or leaves, here and in the main form's drop filter. show_calculator brings a shown
 * window forward or makes a new one.
 */
#include "tools/calculator_window.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>

#include "form/form1.h"
#include "platform/services.h"
#include "units/shared_state.h"
#include "widgets/screen_place.h"
#include "widgets/twips.h"

namespace {
// Starts invalid; only targets that accept the calculator type set it to valid.
DragIcon drag_icon = DragIcon::invalid;

// Two plain 32 by 32 icons: a green tick and a red bar.
QPixmap icon_pixmap(DragIcon icon) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  if (icon == DragIcon::valid) {
    p.setPen(QPen(QColor(0, 150, 0), 4));
    p.drawPolyline(QPolygon({QPoint(6, 17), QPoint(13, 25), QPoint(26, 7)}));
  } else {
    p.setPen(QPen(QColor(200, 0, 0), 4));
    p.drawEllipse(QRect(5, 5, 22, 22));
    p.drawLine(QPoint(9, 23), QPoint(23, 9));
  }
  return pm;
}

// Left, top and width in twips; every button is 480 twips high.
struct ButtonDef {
  const char* name;
  const char* caption;
  int left, top, width;
};

// Rows at 600, 1200, 1800 and 2400 twips; in tab order.
const ButtonDef buttons[] = {
    {"Number_0", "0", 120, 2400, 1080}, {"Number_1", "1", 120, 1800, 480},
    {"Number_2", "2", 720, 1800, 480},  {"Number_3", "3", 1320, 1800, 480},
    {"Number_4", "4", 120, 1200, 480},  {"Number_5", "5", 720, 1200, 480},
    {"Number_6", "6", 1320, 1200, 480}, {"Number_7", "7", 120, 600, 480},
    {"Number_8", "8", 720, 600, 480},   {"Number_9", "9", 1320, 600, 480},
    {"Cancel", "C", 2040, 600, 480},    {"CancelEntry", "CE", 2640, 600, 480},
    {"Operator_1", "+", 2040, 1200, 480}, {"Operator_3", "-", 2640, 1200, 480},
    {"Operator_2", "X", 2040, 1800, 480}, {"Operator_0", "/", 2640, 1800, 480},
    {"Operator_4", "=", 2040, 2400, 480}, {"Percent", "%", 2640, 2400, 480},
    {"Decimal", ".", 1320, 2400, 480},
};

QFont arial_bold(double points) {
  QFont f("Arial");
  f.setPointSizeF(points);
  f.setBold(true);
  return f;
}
}  // namespace

DragIcon current_drag_icon() { return drag_icon; }
void set_drag_icon(DragIcon icon) { drag_icon = icon; }

// A negative readout starts no drag and leaves calc_drag_value unchanged.
bool start_readout_drag(const QString& readout) {
  if (!readout_draggable(readout)) return false;
  shared_state().calc_drag_value = readout;
  return true;
}

CalculatorWindow::CalculatorWindow(QWidget* owner) : QDialog(owner) {
  setObjectName("Calculator");
  setWindowTitle("Calculator");
  // Closing deletes the window, so the next one starts with a fresh Calculator.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setFont(arial_bold(9.75));
  // A fixed size of 3270 x 2970 twips.
  setFixedSize(px(3270), px(2970));
  setModal(false);

  readout_ = new QLabel("0.", this);
  readout_->setObjectName("Readout");
  readout_->setFont(arial_bold(8.25));
  readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  readout_->setFrameShape(QFrame::Box);
  readout_->setAutoFillBackground(true);
  QPalette p = readout_->palette();
  p.setColor(QPalette::Window, Qt::yellow);
  p.setColor(QPalette::WindowText, Qt::black);
  readout_->setPalette(p);
  // Accepting drops lets the readout answer a drag passing over it with the valid icon.
  readout_->setAcceptDrops(true);
  readout_->installEventFilter(this);
  place_twips(readout_, 120, 120, 3000, 375);

  for (const ButtonDef& b : buttons) {
    auto* button = new QPushButton(b.caption, this);
    button->setObjectName(b.name);
    button->setFont(arial_bold(8.25));
    place_twips(button, b.left, b.top, b.width, 480);
    const QString caption = b.caption;
    // The caption is captured by value, since b only lives for this loop pass.
    connect(button, &QPushButton::clicked, this, [this, caption] { press(caption); });
  }
  if (owner) open_over(*this, owner);
}

void CalculatorWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // A disable that comes from the owner being disabled is undone at once; only an explicit
  // setEnabled(false) on this window, which sets WA_ForceDisabled, keeps it disabled.
  if (event->type() == QEvent::EnabledChange && !isEnabled() && !testAttribute(Qt::WA_ForceDisabled))
    setEnabled(true);
}

void CalculatorWindow::press(const QString& caption) {
  bool ok = false;
  const int d = caption.toInt(&ok);
  // Only a single-character number counts as a digit; every other unmatched caption goes to
  // operate.
  if (ok && caption.size() == 1) calculator_.digit(d);
  else if (caption == "C") calculator_.cancel();
  else if (caption == "CE") calculator_.cancel_entry();
  else if (caption == ".") calculator_.point();
  else if (caption == "%") calculator_.percent();
  else if (!calculator_.operate(caption)) {
    // The readout is shown before the modal message box, so the first operand is visible while the
    // box is open.
    show_readout();
    services().titled_message_box("Calculator", "Can't divide by zero", MsgIcon::Exclamation);
  }
  show_readout();
}

void CalculatorWindow::show_readout() { readout_->setText(calculator_.readout()); }

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != readout_) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // Any press on the readout starts the drag at once and is consumed.
      start_drag();
      return true;
    case QEvent::DragEnter: {
      auto* e = static_cast<QDragEnterEvent*>(event);
      if (!e->mimeData()->hasFormat(calculator_mime_type)) return false;
      set_drag_icon(DragIcon::valid);
      e->acceptProposedAction();
      return true;
    }
    case QEvent::DragLeave:
      set_drag_icon(DragIcon::invalid);
      return false;
    case QEvent::Drop:
      // The readout shows the drop icon but takes nothing.
      static_cast<QDropEvent*>(event)->ignore();
      return true;
    default:
      return false;
  }
}

void CalculatorWindow::start_drag() {
  if (!start_readout_drag(calculator_.readout())) return;
  auto* mime = new QMimeData;
  // The payload is the readout's UTF-8 text, which the drop side parses back.
  mime->setData(calculator_mime_type, calculator_.readout().toUtf8());
  auto* drag = new QDrag(readout_);
  drag->setMimeData(mime);
  drag->setDragCursor(icon_pixmap(DragIcon::valid), Qt::CopyAction);
  drag->setDragCursor(icon_pixmap(DragIcon::invalid), Qt::IgnoreAction);
  // The icon stays invalid until a target accepts the drag; exec blocks until the drag ends.
  set_drag_icon(DragIcon::invalid);
  drag->exec(Qt::CopyAction);
}

bool show_calculator(Form1& form) {
  // A closed window waits hidden for its deletion; only a shown one is reused.
  for (auto* open : form.findChildren<CalculatorWindow*>("Calculator", Qt::FindDirectChildrenOnly))
    if (!open->isHidden()) {
      open->raise();
      open->activateWindow();
      return true;
    }
  // Parented to the form, so findChildren finds it on the next call; this function always returns
  // true.
  auto* window = new CalculatorWindow(&form);
  window->show();
  return true;
}
