#pragma once

#include <QString>

// The four-function calculator of the Calculator window, without widgets.
// Operations chain from left to right without precedence; "=" ends a chain.
// The readout is text: "12." while a number is typed without its point.

// A result as text: at most 15 significant digits, no trailing zeros or point.
QString calculator_number_text(double value);
// The readout read as a number: its leading numeric part, 0 when it has none ("-").
double calculator_value(const QString& readout);
// Whether a drag of the readout may start: its value is 0 or more.
bool readout_draggable(const QString& readout);

class Calculator {
 public:
  Calculator() { load(); }

  const QString& readout() const { return readout_; }

  void load();            // cleared state; readout "0."
  void cancel();          // C: operands forgotten too
  void cancel_entry();    // CE: the number being typed only
  void digit(int d);      // 0 to 9
  void point();
  // o: "+", "-", "X", "/", "=". False when the operation divided by zero
  // (the caller tells the user; the first operand is shown again).
  bool operate(const QString& o);
  void percent();

 private:
  QString readout_;
  QString operand_1_;     // readout text taken at an operator, or a result's text
  QString operand_2_;
  bool point_typed_ = false;
  int operator_count_ = 0;
  QString last_key_;      // "NONE", "NUMS", "OPS", "NEG", "CE"
  QString pending_operator_;
  QString readout_at_operator_;
};
