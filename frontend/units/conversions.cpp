/*
 * Converts Celsius and Fahrenheit temperatures and differences, the differences without the
 * 32-degree offset. The float versions widen to double and reuse the same four formulas.
 */
#include "units/conversions.h"

double celsius_to_fahrenheit(double t) { return t * 9 / 5 + 32; }
double fahrenheit_to_celsius(double t) { return (t - 32) * 5 / 9; }
// A difference of 10 C is 18 F: 10 * 9 / 5, with no offset.
double celsius_difference_to_fahrenheit(double d) { return d * 9 / 5; }
double fahrenheit_difference_to_celsius(double d) { return d * 5 / 9; }

double c_to_f(float t) { return celsius_to_fahrenheit(t); }
double f_to_c(float t) { return fahrenheit_to_celsius(t); }
double delta_c_to_f(float d) { return celsius_difference_to_fahrenheit(d); }
double delta_f_to_c(float d) { return fahrenheit_difference_to_celsius(d); }
