#pragma once

// Temperature conversions, each formula stated once, in double precision with
// multiplication before division.
double celsius_to_fahrenheit(double t);
double fahrenheit_to_celsius(double t);
double celsius_difference_to_fahrenheit(double d);
double fahrenheit_difference_to_celsius(double d);

// The same for a single-precision value.
double c_to_f(float t);
double f_to_c(float t);
double delta_c_to_f(float d);
double delta_f_to_c(float d);
