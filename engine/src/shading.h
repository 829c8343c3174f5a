#pragma once

#include <string_view>

#include "engine_state.h"

// Sunlit part of a window under external shading devices (overhang, slab with
// upstand, side fins), from the sun's position on the 21st of the month.

namespace kvz {

// The 14 values of a shading file, in the file's order; lengths in one unit.
struct WindowGeometry {
  float H = 0, B = 0;              // opening height and width
  float t1 = 0, t2 = 0, t3 = 0;    // top: distance to window, overhang width, end projection
  float b1 = 0, b2 = 0, b3 = 0;    // bottom: distance to window, slab width, end wall height
  float r1 = 0, r2 = 0, r3 = 0;    // right fin: distance, width, end wall
  float a1 = 0, a2 = 0, a3 = 0;    // left fin: distance, width, end wall

  static WindowGeometry from_values(const Array1<float, kShadingValues>& v);
};

// Sun altitude (radians, not below 0) and azimuth from south (0..pi, the same
// number morning and afternoon) for a solar hour of the 21st of the month.
void SOANG(int month, int hour, float& altitude, float& azimuth, float latitude);

// Sunlit fraction 0..1 of the window for a month and solar hour; 0 outside hours 6..18.
float UNSHAD(int month, int hour, std::string_view orientation, float latitude,
             const WindowGeometry& geometry);
// The same with the shading file's values as the engine keeps them.
float UNSHAD(int month, int hour, std::string_view orientation, float latitude,
             const Array1<float, kShadingValues>& values);

}  // namespace kvz
