#include "shading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "table_access.h"

namespace kvz {
namespace {

// The sun-angle routine and the shading routine carry pi to different precision;
// both are kept so that results stay what they always were.
constexpr float kSunPi = 3.1416f;
constexpr float kShadePi = 3.1415927f;

// Declination on the 21st of each month, degrees.
constexpr float kDeclination[12] = {-20.0f, -10.8f, 0.0f,  11.6f, 20.0f,  23.45f,
                                    20.6f,  12.3f,  0.0f, -10.5f, -19.8f, -23.45f};

// Wall-solar angle for the seven orientations that have one; false for the others.
bool wall_solar_angle(std::string_view code, bool morning, float azimuth, float& gamma) {
  const float pi = kShadePi;
  if (same_code(code, "n  ")) {
    gamma = azimuth + pi;
  } else if (same_code(code, "e  ")) {
    gamma = morning ? azimuth - pi / 2.0f : azimuth + pi / 2.0f;
  } else if (same_code(code, "w  ")) {
    gamma = morning ? azimuth + pi / 2.0f : azimuth - pi / 2.0f;
  } else if (same_code(code, "se ")) {
    gamma = morning ? azimuth - pi / 4.0f : azimuth + pi / 4.0f;
  } else if (same_code(code, "ne ")) {
    gamma = morning ? azimuth - 3.0f * pi / 4.0f : azimuth + 3.0f * pi / 4.0f;
  } else if (same_code(code, "sw ")) {
    gamma = morning ? azimuth + pi / 4.0f : azimuth - pi / 4.0f;
  } else if (same_code(code, "nw ")) {
    gamma = morning ? azimuth + 3.0f * pi / 4.0f : azimuth - 3.0f * pi / 4.0f;
  } else {
    return false;
  }
  return true;
}

// Shaded fraction of the window height by the overhang and the slab.
float vertical_shaded_fraction(const WindowGeometry& g, float altitude, float gamma) {
  float theta = std::acos(std::cos(altitude) * std::cos(gamma));
  float tan_theta = std::tan(theta);
  float top = g.t2 * tan_theta + g.t3;
  if (top <= g.t1) top = g.t1;
  float bottom = g.b3 - g.b2 * tan_theta;
  if (bottom <= g.b1) bottom = g.b1;
  if (g.H - g.b1 <= top || theta >= kShadePi / 2.0f) return 1.0f;
  float window_height = g.H - g.t1 - g.b1;
  return (window_height - (g.H - top - bottom)) / window_height;
}

// Shaded fraction of the window width by the fins; they change roles after noon.
float horizontal_shaded_fraction(const WindowGeometry& g, float alpha, bool morning) {
  if (alpha >= kShadePi / 2.0f) return 1.0f;
  float tan_alpha = std::tan(alpha);
  float window_width = g.B - g.r1 - g.a1;
  float left, right, limit;
  if (morning) {
    left = g.a2 * tan_alpha + g.a3;
    if (left <= g.a1) left = g.a1;
    right = g.r3 - g.r2 * tan_alpha;
    if (right <= g.r1) right = g.r1;
    limit = g.B - g.r1;
  } else {
    left = g.r2 * tan_alpha + g.r3;
    if (left <= g.r1) left = g.r1;
    right = g.a3 - g.a2 * tan_alpha;
    if (right <= g.a1) right = g.a1;
    limit = g.B - g.a1;
  }
  if (limit <= left) return 1.0f;
  return (window_width - (g.B - left - right)) / window_width;
}

}  // namespace

void SOANG(int month, int hour, float& altitude, float& azimuth, float latitude) {
  const float pi = kSunPi;
  float delta = pi * kDeclination[checked_subscript(month, 12, "declination month")] / 180.0f;
  float lat = pi * latitude / 180.0f;
  float omega = static_cast<float>(std::abs(hour - 12)) * 60.0f * 0.25f * pi / 180.0f;
  float sin_beta = std::cos(lat) * std::cos(delta) * std::cos(omega) + std::sin(lat) * std::sin(delta);
  // With the sun near the zenith, rounding can carry a sine or cosine just past 1;
  // held to [-1, 1] so that the angle is the limit value, not NaN.
  float beta = std::asin(std::clamp(sin_beta, -1.0f, 1.0f));
  float x = (std::sin(beta) * std::sin(lat) - std::sin(delta)) / (std::cos(beta) * std::cos(lat));
  if (hour == 12)
    azimuth = x > 0.0f ? 0.0f : pi;
  else
    azimuth = std::acos(std::clamp(x, -1.0f, 1.0f));
  if (beta < 0.0f) beta = 0.0f;
  altitude = beta;
}

float UNSHAD(int month, int hour, std::string_view orientation, float latitude,
             const WindowGeometry& geometry) {
  if (hour < 6 || hour > 18) return 0.0f;
  float altitude = 0.0f, azimuth = 0.0f;
  SOANG(month, hour, altitude, azimuth, latitude);
  bool morning = hour <= 12;
  float gamma = 0.0f;
  float alpha = azimuth;
  if (wall_solar_angle(orientation, morning, azimuth, gamma)) alpha = gamma;
  float vf = vertical_shaded_fraction(geometry, altitude, gamma);
  float hf = horizontal_shaded_fraction(geometry, alpha, morning);
  if (vf > 1.0f) vf = 1.0f;
  if (hf > 1.0f) hf = 1.0f;
  return (1.0f - vf) * (1.0f - hf);
}

WindowGeometry WindowGeometry::from_values(const Array1<float, kShadingValues>& v) {
  return WindowGeometry{v(1), v(2), v(3), v(4), v(5), v(6), v(7),
                        v(8), v(9), v(10), v(11), v(12), v(13), v(14)};
}

float UNSHAD(int month, int hour, std::string_view orientation, float latitude,
             const Array1<float, kShadingValues>& values) {
  return UNSHAD(month, hour, orientation, latitude, WindowGeometry::from_values(values));
}

}  // namespace kvz
