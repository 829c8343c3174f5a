#pragma once

// The factors between the SI and I-P units of the front end, each stated once.
// They are rounded values, and stored values, files and results depend on their
// exact digits: keep each as written, and never derive one from another where two
// are listed (0.0929 is not 0.3048 squared; 92.9 is not 1000 x 0.0929 in double
// precision; 2.1191 is not 1 / 0.4719). Temperatures: units/conversions.h.

inline constexpr double m_per_ft = 0.3048;
inline constexpr double m2_per_ft2 = 0.0929;
// Occupancy densities are per 1000 sq.ft; the per-square-metre rate takes 92.9 m2 for them.
inline constexpr double m2_per_1000_ft2 = 92.9;
inline constexpr double ft3_per_m3 = 35.31467;

inline constexpr double w_per_btuh = 0.2931;
inline constexpr double kw_per_ton = 3.517;  // a ton of refrigeration

inline constexpr double l_s_per_cfm = 0.4719;
// The rounded inverse of l_s_per_cfm, used where the outdoor-air factor has it as a number.
inline constexpr double cfm_per_l_s = 2.1191;
// One air change an hour of a cubic metre of room volume, in cfm.
inline constexpr double cfm_per_m3_h = 0.5886;
inline constexpr double m3_h_per_l_s = 3.6;
inline constexpr double minutes_per_hour = 60;

// U value: W/(sq.m.K) per Btu/(h.sq.ft.F).
inline constexpr double u_si_per_u_ip = 5.6783;
