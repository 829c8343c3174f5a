#pragma once

// The engine's unit factors, each stated once, in the single precision its
// arithmetic runs in. They are rounded values and the results depend on their
// exact digits: keep each as written, and derive none from another.

namespace kvz {

constexpr float kFt2PerM2 = 10.76f;
constexpr float kFtPerM = 3.28f;
constexpr float kBtuhPerWatt = 3.41f;
constexpr float kBtuhPerTon = 12000.0f;
constexpr float kMinutesPerHour = 60.0f;

// Standard air: sensible heat in Btu/h per cfm and F of temperature difference,
// latent heat in Btu/h per cfm and lb/lb of humidity-ratio difference.
constexpr float kSensibleFactor = 1.1f;
constexpr float kLatentFactor = 4840.0f;

constexpr float kKelvinAtZeroCelsius = 273.15f;
constexpr float fahrenheit_from_celsius(float c) { return c * 9.0f / 5.0f + 32.0f; }
constexpr float celsius_from_fahrenheit(float f) { return (f - 32.0f) * 5.0f / 9.0f; }

}  // namespace kvz
