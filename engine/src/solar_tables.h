#pragma once

#include <string_view>

// CLF method for windows: solar heat gain factors (Btu/h per ft2) and hourly
// cooling load factors. Glass orientation codes are the 3-character blank-padded
// texts "n  ", "nne", ..., "nnw", "hor"; room construction "l", "m" or "h".
// A code the tables don't hold ends the run (EngineFault).

namespace kvz {

float WSHG1(float latitude, int month, std::string_view orientation);
float WSHG2(int month, std::string_view orientation);
float CLF1(char construction, std::string_view orientation, int hour);
float CLF2(std::string_view orientation, int hour);

// Column 1..17 of the CLF tables for a glass orientation code.
int clf_column(std::string_view orientation);
// Column 1..10 of the SHGF tables (N; NNE/NNW; NE/NW; ENE/WNW; E/W; ESE/WSW;
// SE/SW; SSE/SSW; S; HOR) for a glass orientation code.
int shgf_column(std::string_view orientation);

// The built-in tables as the routines read them (1-based, bounds-checked).
float clf_unshaded_table(int column, int construction, int hour);  // construction 1..3 = l, m, h
float clf_shaded_table(int column, int hour);
int shgf_table(int latitude_table, int month, int column);  // latitude_table 1..7 for 0, 4, ..., 24
int shaded_shgf_table(int month, int column);

}  // namespace kvz
