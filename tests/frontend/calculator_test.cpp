/*
 * Drives a Calculator through key sequences written as comma-separated captions and checks the
 * readout after the last key. One Calculator can be fed several runs in a row and keeps its
 * pending operand and operator between them. Other tests cover the readout helpers and
 * calculator_drop, which turns a readout into the text written to a target control, a refusal or
 * nothing.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "tools/calculator.h"
#include "tools/calculator_drop.h"

namespace calculator_test {

// Presses keys written with commas between them ("2,+,3,="); "C", "CE", ".",
// "%" and the operators by their captions. Division-by-zero refusals are counted.
QString run(Calculator& calc, const QString& keys, int* refused = nullptr) {
  for (const QString& k : keys.split(',')) {
    bool digit = false;
    const int d = k.toInt(&digit);
    // Only a one-character number presses a digit; longer digit strings such as "10" fall through
    // to operate, like any operator caption.
    if (digit && k.size() == 1) calc.digit(d);
    else if (k == "C") calc.cancel();
    else if (k == "CE") calc.cancel_entry();
    else if (k == ".") calc.point();
    else if (k == "%") calc.percent();
    else if (!calc.operate(k) && refused) ++*refused;
  }
  return calc.readout();
}

// Typed entries show a trailing point ("007.", "73."), results of = do not ("5", "20"). A second =
// after X,4,= leaves 20, and a second point in "1,.,.,5" is ignored.
TEST(Calculator, KeySequences) {
  struct Case { const char* keys; const char* readout; };
  const Case cases[] = {
      {"2,+,3,=", "5"},          {"2,+,3,=,X,4,=", "20"},   {"2,+,3,=,X,4,=,=", "20"},
      {"-,5,+,2,=", "-3"},       {"5,X,-,3,=", "-15"},      {"5,=,-,2,=", "3"},
      {".,5,+,1,=", "1.5"},      {"9,C,0,0,7", "007."},     {"5,0,%", "0.5"},
      {"5,0,%,=", "0.5"},        {"2,0,0,+,1,0,%,=", "20"}, {"2,0,0,X,1,0,%,=", "20"},
      {"5,+,3,CE,2,=", "7"},     {"2,+,3,X,4,=", "20"},     {"1,/,3,=", "0.333333333333333"},
      {"7,3", "73."},            {"1,2,.,5", "12.5"},       {"1,.,.,5", "1.5"},
      {"3,-,9,=", "-6"},         {"5,+,X,2,=", "10"},       {"2,+,3,=,C", "0."},
      {"-", "-0."},              {"5,X,-", "-"},            {"-,.,5", "-0.5"},
      {"1,0,/,4,=", "2.5"},
  };
  // A new Calculator for each case keeps one sequence's pending operation out of the next.
  for (const auto& c : cases) {
    Calculator calc;
    EXPECT_EQ(run(calc, c.keys).toStdString(), c.readout) << c.keys;
  }
}

TEST(Calculator, DivisionByZeroKeepsTheFirstOperand) {
  Calculator calc;
  int refused = 0;
  // The refused division leaves the entry 7 on show, with its point, and counts one refusal.
  EXPECT_EQ(run(calc, "7,/,0,=", &refused), "7.");
  EXPECT_EQ(refused, 1);
  // The chain goes on from the first operand.
  EXPECT_EQ(run(calc, "+,1,=", &refused), "8");
  // Still one refusal: none of the chained keys was turned down.
  EXPECT_EQ(refused, 1);
}

TEST(Calculator, ClearForgetsTheOperands) {
  Calculator calc;
  run(calc, "4,+,5,C");
  // A result of 3 shows that the cleared 4 + does not carry into the new sum.
  EXPECT_EQ(run(calc, "2,=,+,1,="), "3");
}

// Whole results print without a point and fractions to 15 significant digits, so 0.1 + 0.2 prints
// as 0.3. Only negative readouts refuse a drag, while a lone "-" reads as 0 and may be dragged.
TEST(CalculatorReadout, NumbersAndDrags) {
  EXPECT_EQ(calculator_number_text(5), "5");
  EXPECT_EQ(calculator_number_text(-6), "-6");
  EXPECT_EQ(calculator_number_text(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(calculator_number_text(0.1 + 0.2), "0.3");
  EXPECT_EQ(calculator_value("12."), 12);
  EXPECT_EQ(calculator_value("-"), 0);
  for (const char* r : {"0.", "12.5", "-", "0"}) EXPECT_TRUE(readout_draggable(r)) << r;
  for (const char* r : {"-3.", "-0.5"}) EXPECT_FALSE(readout_draggable(r)) << r;
}

// Most targets get two rounded decimals (2.705 to 2.71); Combo30 and Text5 get whole numbers;
// Text1 and Text2 refuse zero; other targets, or a lone "-", are ignored with no text.
TEST(CalculatorDrop, TextWrittenPerTarget) {
  struct Case { const char* target; const char* value; DropAction action; const char* text; };
  const Case cases[] = {
      {"Combo8", "12.5", DropAction::write, "12.50"},
      {"Text3", "0.", DropAction::write, "0.00"},
      {"Combo38", "0.333333333333333", DropAction::write, "0.33"},
      {"Combo46", "20", DropAction::write, "20.00"},
      {"Combo27_0", "1234567.891", DropAction::write, "1234567.89"},
      {"Text1", "32.", DropAction::write, "32.00"},
      {"Text2", "2.705", DropAction::write, "2.71"},
      {"Combo30", "3", DropAction::write, "4"},
      {"Combo30", "2.7", DropAction::write, "3"},
      {"Text5", "0.", DropAction::write, "1"},
      {"Text1", "0.", DropAction::refuse, ""},
      {"Text2", "0", DropAction::refuse, ""},
      {"Text8", "5", DropAction::ignore, ""},
      {"Combo53", "5", DropAction::ignore, ""},
      {"Combo27", "5", DropAction::ignore, ""},
      {"Text3", "-", DropAction::ignore, ""},
      {"Combo30", "-", DropAction::ignore, ""},
  };
  for (const auto& c : cases) {
    const DropOutcome o = calculator_drop(c.target, c.value);
    EXPECT_EQ(o.action, c.action) << c.target << " " << c.value;
    EXPECT_EQ(o.text.toStdString(), c.text) << c.target << " " << c.value;
  }
  // Refused as the written text will be kept: 0.001 is written as 0.00.
  EXPECT_EQ(calculator_drop("Text1", "0.001", "1,0,area,SI,32").action, DropAction::refuse);
  EXPECT_EQ(calculator_drop("Text2", "0.004", "1,0,length,SI,2.7").action, DropAction::refuse);
  // 0.005 rounds up to 0.01, so it passes the zero check.
  EXPECT_EQ(calculator_drop("Text2", "0.005", "1,0,length,SI,2.7").text, QString("0.01"));
  // Text3 has no zero check, so its 0.00 is written.
  EXPECT_EQ(calculator_drop("Text3", "0.001", "1,0,temperature,SI,35").text, QString("0.00"));
  EXPECT_EQ(calculator_drop("Text1", "0.").message,
            " !!  Floor Area can not be zero !! \r     Please re-enter Floor Area.");
  EXPECT_EQ(calculator_drop("Text2", "0.").message,
            " !!  Zone Height can not be zero !! \r     Please re-enter Zone Height.");
}

}  // namespace calculator_test
