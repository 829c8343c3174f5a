/*
 * Checks the ventilation rate conversions. multiply_rate turns a rate per person into a factor for
 * the chosen basis and the zone, and catalogue_rate_text shows the base rate times that factor
 * with two decimals, treating no value as 0. kept_rate_tags rewrites the comma-separated basis and
 * rate tags according to a keep mode, starting from the design tags.
 */
#include <gtest/gtest.h>

#include "form/rate_factor.h"

namespace rate_factor_test {

// "Office": base rate 20 cfm per person, density 7 persons per 1000 sq.ft.
RateFactorInputs office(int basis, const char* v, const char* a, double area, double height) {
  // Fields in order are the basis index, the ventilation unit system, the area unit system, a
  // density of 7, the floor area and the zone height. Unit system texts are parsed, so an unknown
  // text such as XX is still passed on.
  return {basis, parse_unit_system(v), parse_unit_system(a), 7, area, height};
}

TEST(MultiplyRate, ShownRatesOfTheOfficeApplication) {
  struct Case { RateFactorInputs in; const char* shown; };
  // Basis 0 does not depend on area or height: 20 × 0.4719 = 9.438 shows as 9.44 in SI and as
  // 20.00 in IP. Basis 2 shows 0.95 for every pair, since 32 sq.m. by 2.7 m describes the same
  // zone as 344.46 sq.ft. by 8.86 ft.
  const Case cases[] = {
      {office(0, "SI", "SI", 32, 2.7), "9.44"},
      {office(0, "IP", "SI", 32, 2.7), "20.00"},
      {office(0, "SI", "IP", 344.46, 8.86), "9.44"},
      {office(1, "SI", "SI", 32, 2.7), "0.71"},
      {office(1, "IP", "IP", 344.46, 8.86), "0.14"},
      {office(1, "IP", "SI", 32, 2.7), "1.51"},
      {office(1, "SI", "IP", 344.46, 8.86), "0.07"},
      {office(2, "SI", "SI", 32, 2.7), "0.95"},
      {office(2, "IP", "IP", 344.46, 8.86), "0.95"},
      {office(2, "IP", "SI", 32, 2.7), "0.95"},
      {office(2, "SI", "IP", 344.46, 8.86), "0.95"},
      {office(3, "SI", "SI", 32, 2.7), "22.76"},
      {office(3, "IP", "IP", 344.46, 8.86), "48.22"},
  };
  // A failure prints the basis and both unit systems to identify the case.
  for (const auto& c : cases)
    EXPECT_EQ(catalogue_rate_text(20, multiply_rate(c.in)).toStdString(), c.shown)
        << c.in.basis << " " << unit_system_text(c.in.ventilation_system).toStdString() << " "
        << unit_system_text(c.in.area_system).toStdString();
}

TEST(MultiplyRate, NoChoiceNoHeightAndUnknownUnits) {
  // Basis -1 means no choice and yields no value at all, which the text then shows as 0.00.
  EXPECT_FALSE(multiply_rate(office(-1, "SI", "SI", 32, 2.7)).has_value());
  EXPECT_EQ(catalogue_rate_text(20, multiply_rate(office(-1, "SI", "SI", 32, 2.7))), "0.00");
  // A zone height of 0 cannot be divided by: no air changes.
  EXPECT_EQ(*multiply_rate(office(2, "SI", "SI", 32, 0)), 0.0);
  EXPECT_EQ(*multiply_rate(office(1, "XX", "SI", 32, 2.7)), 0.0);
  // "User Input": density 0 gives 0 for every unit but per person.
  EXPECT_EQ(*multiply_rate({3, UnitSystem::si, UnitSystem::si, 0, 32, 2.7}), 0.0);
  // The per person basis ignores density, so a density of 0 still gives the SI factor 0.4719.
  EXPECT_DOUBLE_EQ(*multiply_rate({0, UnitSystem::si, UnitSystem::si, 0, 32, 2.7}), 0.4719);
}

TEST(KeptRateTags, ModesWriteTheirFields) {
  // The rate tag has a tail of numbers after its value, and every rewritten rate tag keeps that
  // tail, as table shows.
  const RateTags design{"1,0,rate,SI,0", "1,0,area,SI,0,15,20,20,20,10,20,20,25,25,50,20,"};
  const QString table = ",15,20,20,20,10,20,20,25,25,50,20,";
  using M = RateKeep;
  struct Case {
    RateKeep mode; int idx; const char* text; std::optional<double> factor;
    const char* basis; QString rate;
  };
  const Case cases[] = {
      // 10 L/s per person is 21.19093 cfm per person.
      {M::value1, 0, "10", 0.4719, "1,0,rate,SI,0", "1,0,area,SI,21.19093" + table},
      {M::value1, 1, "10", 0.0, "1,0,rate,SI,1", "1,0,area,SI,0" + table},
      {M::value1, 2, "10", std::nullopt, "1,0,rate,SI,2", "1,0,area,SI,0" + table},
      {M::value2, 3, "12.5", std::nullopt, "1,0,rate,SI,3", "1,0,area,SI,12.5" + table},
      {M::value3, 2, "9", std::nullopt, "1,0,rate,SI,2", design.rate_tag},
      {M::both, 1, "7.5 cfm", std::nullopt, "1,0,rate,IP,1", "1,0,area,IP,7.5" + table},
      {M::type1, 3, "", std::nullopt, "1,0,rate,IP,0", design.rate_tag},
      {M::type2, 3, "", std::nullopt, "1,0,rate,SI,0", "1,0,area,IP,0" + table},
  };
  for (const auto& c : cases) {
    // value1 writes a rate only for index 0 when a factor is given and writes 0 otherwise. value3
    // and type1 return the design rate tag unchanged.
    const RateTags t = kept_rate_tags(c.mode, UnitSystem::ip, UnitSystem::ip, c.idx, c.text, c.factor, design);
    EXPECT_EQ(t.basis_tag.toStdString(), c.basis) << static_cast<int>(c.mode);
    EXPECT_EQ(t.rate_tag.toStdString(), c.rate.toStdString()) << static_cast<int>(c.mode);
  }
}

}  // namespace rate_factor_test
