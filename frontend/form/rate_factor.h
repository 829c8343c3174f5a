#pragma once

#include <QString>
#include <optional>

#include "units/unit_system.h"

// The outdoor-air rate of the ventilation frame: the factor that turns a base
// rate in cfm per person into the chosen rate unit, and the value_tags that
// keep_tag_rate writes. No widgets.

struct RateFactorInputs {
  int basis = -1;              // Combo53: 0 per person, 1 per area, 2 air changes, 3 total
  std::optional<UnitSystem> ventilation_system;  // unit_settings entry 6
  std::optional<UnitSystem> area_system;         // unit_settings entry 2
  double density = 0;          // persons per 1000 sq.ft of the application
  double floor_area = 0;       // Text1 as kept, in the area system's unit
  double height = 0;           // Text2 as kept, in the area system's length unit
};

// multiply_rate: nothing when no rate unit is chosen (callers read it as 0).
// A zone height of 0 gives an air-change factor of 0.
std::optional<double> multiply_rate(const RateFactorInputs& in);

// The rate shown for a base rate (cfm per person) and a factor: "###0.00".
QString catalogue_rate_text(double base_rate, std::optional<double> factor);

struct RateTags {
  QString basis_tag;  // value_tag of Combo53
  QString rate_tag;   // value_tag of Combo38
};

// The modes of keep_tag_rate: which fields of the two value_tags it writes.
enum class RateKeep {
  value1,  // the basis position; the base rate: the shown rate / the rate factor
  value2,  // the basis position; the base rate: the rate text read whole
  value3,  // the basis position only
  both,    // both unit systems, the basis position and the rate text's leading number
  type1,   // the unit system of Combo53
  type2,   // the unit system of Combo38
};

// The value_tags keep_tag_rate writes in a mode.
// idx: the position of Combo53; factor: multiply_rate's result.
RateTags kept_rate_tags(RateKeep keep_value, std::optional<UnitSystem> type2, std::optional<UnitSystem> type5, int idx,
                        const QString& my_text2, std::optional<double> factor, const RateTags& current);
