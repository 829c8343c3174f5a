#pragma once

#include <QDialog>

#include "tools/calculator.h"

class Form1;
class QLabel;

// The MIME type of a dragged calculator readout (no text type, so ordinary
// text fields take no part in the drag).
inline constexpr const char* calculator_mime_type = "application/x-kvz-calculator-value";

// The drag icons: drop allowed (imgValid) and no drop (imgInvalid).
enum class DragIcon { valid, invalid };
// The icon of the drag in progress, as the last target entered or left set it.
DragIcon current_drag_icon();
void set_drag_icon(DragIcon icon);

// Start of a drag of the readout: false for a negative readout; otherwise
// calc_drag_value takes the readout text.
bool start_readout_drag(const QString& readout);

// The Calculator window: modeless, owned by the main window, left enabled beside
// it. Closing it (Esc or the close box) unloads it; the next show starts cleared.
class CalculatorWindow : public QDialog {
  Q_OBJECT
 public:
  explicit CalculatorWindow(QWidget* owner);

  const Calculator& calculator() const { return calculator_; }
  // A press of the button with that caption ("7", "+", "X", "C", "CE", ".", "%").
  void press(const QString& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Disabling the main window would disable its owned windows too: the calculator
  // stays usable beside a summary window or the file dialog.
  void changeEvent(QEvent* event) override;

 private:
  void show_readout();
  void start_drag();

  Calculator calculator_;
  QLabel* readout_ = nullptr;
};

// Shows the calculator (a new one, or the open one brought to the front).
bool show_calculator(Form1& form);
