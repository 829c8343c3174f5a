#pragma once

// The comparison of the zone with the benchmark categories, written after
// the last pass: passes sorted by equipment load and cut into size groups
// (runs of passes with the same standard size).
//   kvz-ld1.ai6  group and pass of every pass, in ascending order of load
//   kvz-ld1.ai4  the zone's group
//   kvz-ld1.ai3  14 lines of averages for each of the groups 1 to 9

#include <array>
#include <string>

#include "engine_state.h"

namespace kvz {

// What one pass adds to its group.
struct ComparisonMember {
  WholeNumber people = 0;
  float oa_cfm = 0;
  float lighting_density = 0;  // W/m2
  float plug_density = 0;      // W/m2
  WholeNumber load = 0;        // equipment load, Btu/h
  WholeNumber load_area = 0;   // Btu/h per m2
  WholeNumber cfm = 0;         // supply air
  int size = 0;                // standard size, 0 when none fits
};

// Entry p - 1 describes pass p.
using ComparisonPasses = std::array<ComparisonMember, kPasses>;
using PassOrder = std::array<int, kPasses>;
using PassLoads = std::array<WholeNumber, kPasses>;

// Ascending sort of `values` (`count` leading entries), with `order`
// permuted alike. Equal values keep their order, so equal loads stay in
// ascending pass order when `order` starts as 1, 2, 3, ... A load that is no
// number sorts after every other.
void sort_with_order(int count, PassLoads& values, PassOrder& order);

struct ComparisonTexts {
  std::string ai3;
  std::string ai4;
  std::string ai6;
  // Every average written to ai3 is a finite number no larger than any
  // building gives (1e15), and none of the loads, air quantities and air
  // changes is negative.
  bool figures_sound = true;
};

// The three files' texts. `order` holds the passes in ascending order of load.
ComparisonTexts comparison_texts(const ComparisonPasses& passes, const PassOrder& order,
                                 float floor_area, float zone_height);

// The member values of every pass: the benchmark passes from their category
// results and table densities, the zone from the values of the last pass.
ComparisonPasses comparison_passes(const EngineState& state);

// After pass 82: sorts category_order by category_load and writes the three
// files, which the run created empty at its start. Throws EngineStatus 138,
// writing nothing, when an average is not sound (figures_sound), and
// EngineFault on a write failure.
void write_comparison_files(EngineState& state);

// Creates or empties the three comparison files (at the start of a run).
void create_comparison_files();

}  // namespace kvz
