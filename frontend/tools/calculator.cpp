/*
 * Runs the calculator's key logic on plain text. Each key method edits readout_ and the flags
 * last_key_, point_typed_, operator_count_ and pending_operator_. operate evaluates the pending
 * operator once a second operand has been typed, then carries the result on as the first operand.
 * Numbers are read back from readout text and printed by calculator_number_text.
 */
#include "tools/calculator.h"

#include "units/number_format.h"

QString calculator_number_text(double value) {
  // Zero, including -0, prints as "0"; other values use up to 15 significant digits, with an
  // upper-case "E" for exponents.
  if (value == 0) return "0";
  return QString::number(value, 'g', 15).toUpper();
}

double calculator_value(const QString& readout) { return shown_number(readout); }

// A readout of "-" alone reads as 0 and so may be dragged.
bool readout_draggable(const QString& readout) { return calculator_value(readout) >= 0; }

void Calculator::load() {
  point_typed_ = false;
  operator_count_ = 0;
  last_key_ = "NONE";
  pending_operator_ = " ";
  readout_ = "0.";
}

void Calculator::cancel() {
  readout_ = "0.";
  operand_1_ = "0";
  operand_2_ = "0";
  load();
}

void Calculator::cancel_entry() {
  readout_ = "0.";
  point_typed_ = false;
  last_key_ = "CE";
}

void Calculator::digit(int d) {
  // The first digit after any other key starts a fresh readout.
  if (last_key_ != "NUMS") {
    readout_ = ".";
    point_typed_ = false;
  }
  const QString digit_text = QString::number(d);
  if (point_typed_) readout_ += digit_text;
  else readout_ = readout_.section('.', 0, 0) + digit_text + ".";
  if (last_key_ == "NEG") readout_ = "-" + readout_;
  last_key_ = "NUMS";
}

void Calculator::point() {
  if (last_key_ == "NEG") readout_ = "-0.";
  else if (last_key_ != "NUMS") readout_ = "0.";
  point_typed_ = true;
  last_key_ = "NUMS";
}

bool Calculator::operate(const QString& o) {
  bool divided = true;
  readout_at_operator_ = readout_;
  // The count rises only when a number was just typed, so repeated operator keys just replace the
  // pending one. For example, 5 + 3 =: "+" makes operand_1_ "5.", and "=" reaches case 2, computes
  // 8 and shows "8".
  if (last_key_ == "NUMS") ++operator_count_;
  switch (operator_count_) {
    case 0:
      // A "-" before any number makes the readout negative instead of acting as an operator.
      if (o == "-" && last_key_ != "NEG") {
        readout_ = "-" + readout_;
        last_key_ = "NEG";
      }
      break;
    case 1:
      operand_1_ = readout_;
      if (o == "-" && last_key_ != "NUMS" && pending_operator_ != "=") {
        readout_ = "-";
        last_key_ = "NEG";
      }
      break;
    case 2: {
      operand_2_ = readout_at_operator_;
      const double a = calculator_value(operand_1_);
      const double b = calculator_value(operand_2_);
      const QString& p = pending_operator_;
      if (p == "+") operand_1_ = calculator_number_text(a + b);
      else if (p == "-") operand_1_ = calculator_number_text(a - b);
      else if (p == "X" || p == "%") operand_1_ = calculator_number_text(a * b);
      else if (p == "/" && b == 0) divided = false;
      else if (p == "/") operand_1_ = calculator_number_text(a / b);
      else if (p == "=") operand_1_ = operand_2_;
      readout_ = operand_1_;
      operator_count_ = 1;
      break;
    }
    default:
      break;
  }
  // A leading minus leaves the pending operator as it was.
  if (last_key_ != "NEG") {
    last_key_ = "OPS";
    pending_operator_ = o;
  }
  return divided;
}

void Calculator::percent() {
  // For example, "50." gives "0.5". The step counts as an operator with "%" pending, which operate
  // then multiplies.
  readout_ = calculator_number_text(calculator_value(readout_) / 100);
  last_key_ = "OPS";
  pending_operator_ = "%";
  point_typed_ = true;
  ++operator_count_;
}
