#include "units/conversions.h"

double c_to_f(float t) { return static_cast<double>(t) * 9 / 5 + 32; }
double f_to_c(float t) { return (static_cast<double>(t) - 32) * 5 / 9; }
double delta_c_to_f(float d) { return static_cast<double>(d) * 9 / 5; }
double delta_f_to_c(float d) { return static_cast<double>(d) * 5 / 9; }
