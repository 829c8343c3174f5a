#pragma once

// Temperature conversions: single-precision input, double-precision arithmetic,
// multiplication before division.
double c_to_f(float t);
double f_to_c(float t);
double delta_c_to_f(float d);
double delta_f_to_c(float d);
