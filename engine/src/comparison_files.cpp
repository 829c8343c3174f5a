#include "comparison_files.h"

#include "categories.h"
#include "engine_errors.h"
#include "fixed_format.h"
#include "own_files.h"
#include "run_status.h"
#include "unit_factors.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kvz {

namespace {

const char* const kAi3 = "kvz-ld1.ai3";
const char* const kAi4 = "kvz-ld1.ai4";
const char* const kAi6 = "kvz-ld1.ai6";
constexpr int kGroupsWritten = 9;
// No building comes near this in any averaged figure (people, cfm, W/m2,
// Btu/h, air changes per hour). The zone's own air changes reach about 6e11
// in the form's smallest room (0.01 m2 by 0.01 ft) with the most supply air
// the report's columns hold (9,999,999 cfm); a zone height far below that
// (1.0E-36 m) gives 8e36.
constexpr float kLargestFigure = 1e15f;

// Sums of whole numbers are kept exactly, as long as that can be.
struct GroupSums {
  int n = 0;
  WholeNumber people = 0;
  float oa_cfm = 0;
  float lighting = 0;
  float plug = 0;
  float total_density = 0;
  WholeNumber load = 0;
  WholeNumber load_area = 0;
  WholeNumber cfm = 0;
  float air_changes = 0;
  int size = 0;
};

void add_line(std::string& text, const std::string& line) {
  text += line;
  text += '\n';
}

void write_group(ComparisonTexts& out, int k, const GroupSums& g, float floor_area, float room_factor) {
  std::string& ai3 = out.ai3;
  // Loads may be negative (a plug load can be); sizes and air quantities may not.
  auto add_figure = [&](float value, bool size_or_air = false) {
    out.figures_sound = out.figures_sound && std::fabs(value) <= kLargestFigure && !(size_or_air && value < 0.0f);
    add_line(ai3, free_real(value));
  };
  const float n = static_cast<float>(g.n);
  const std::string group_line = fixed_int(k, 1) + " (" + fixed_int(g.n, 2) + ")";
  const float people = real_of(g.people) / n;
  const float oa = g.oa_cfm / n;
  add_line(ai3, group_line);
  add_figure(people);
  add_figure(people / floor_area);
  add_figure(oa, true);
  add_figure(oa / room_factor, true);
  add_figure(g.lighting / n);
  add_figure(g.plug / n);
  add_line(ai3, group_line);
  add_figure(g.total_density / n);
  add_figure(real_of(g.load) / n, true);
  add_figure(real_of(g.load_area) / n, true);
  add_figure(real_of(g.cfm) / n, true);
  add_figure(g.air_changes / n, true);
  add_line(ai3, free_int(g.size));
}

void write_text(const char* name, const std::string& text) { write_own_file(name, text); }

}  // namespace

void sort_with_order(int count, PassLoads& values, PassOrder& order) {
  const std::size_t n = std::min<std::size_t>(values.size(), count > 0 ? static_cast<std::size_t>(count) : 0);
  std::array<std::size_t, kPasses> index{};
  std::iota(index.begin(), index.begin() + n, 0);
  std::stable_sort(index.begin(), index.begin() + n,
                   [&](std::size_t a, std::size_t b) {
                     if (std::isnan(values[a])) return false;
                     return std::isnan(values[b]) || values[a] < values[b];
                   });
  const PassLoads old_values = values;
  const PassOrder old_order = order;
  for (std::size_t j = 0; j < n; ++j) {
    values[j] = old_values[index[j]];
    order[j] = old_order[index[j]];
  }
}

ComparisonTexts comparison_texts(const ComparisonPasses& passes, const PassOrder& order,
                                 float floor_area, float zone_height) {
  const float room_factor = zone_height * floor_area * kFt2PerM2 * kFtPerM / kMinutesPerHour;
  ComparisonTexts out;
  int k = 1;
  for (int p : order) check_subscript("pass order", p, kPasses);
  int current_size = passes[static_cast<std::size_t>(order[0] - 1)].size;
  GroupSums sums;
  auto close_group = [&] {
    if (k <= kGroupsWritten) write_group(out, k, sums, floor_area, room_factor);
    ++k;
    sums = GroupSums{};
  };
  for (int p : order) {
    const ComparisonMember& m = passes[static_cast<std::size_t>(p - 1)];
    if (m.size > current_size) {
      current_size = m.size;
      close_group();
    }
    add_line(out.ai6, fixed_int(k, 3) + "  " + fixed_int(p, 3));
    ++sums.n;
    sums.people += m.people;
    sums.oa_cfm += m.oa_cfm;
    sums.lighting += m.lighting_density;
    sums.plug += m.plug_density;
    sums.total_density += m.lighting_density + m.plug_density;
    sums.load += m.load;
    sums.load_area += m.load_area;
    sums.cfm += m.cfm;
    sums.air_changes += real_of(m.cfm) / room_factor;
    sums.size = m.size;
    if (p == kZonePass) add_line(out.ai4, free_int(k));
  }
  close_group();
  return out;
}

void create_comparison_files() {
  for (const char* name : {kAi3, kAi4, kAi6}) write_text(name, "");
}

ComparisonPasses comparison_passes(const EngineState& s) {
  ComparisonPasses passes{};
  for (int p = 1; p <= kPasses; ++p) {
    ComparisonMember& m = passes[static_cast<std::size_t>(p - 1)];
    if (p == kZonePass) {
      m.people = s.people_count;
      m.oa_cfm = s.oa_cfm;
      m.lighting_density = s.user_lpd;
      m.plug_density = s.user_ppd;
    } else {
      m.people = s.category_people(p);
      m.oa_cfm = real_of(s.category_oa(p));
      m.lighting_density = space_category(p).lighting_w_m2;
      m.plug_density = space_category(p).plug_w_m2;
    }
    m.load = s.category_load(p);
    m.load_area = s.category_load_area(p);
    m.cfm = s.category_cfm(p);
    m.size = s.category_size(p);
  }
  return passes;
}

void write_comparison_files(EngineState& s) {
  PassLoads loads{};
  PassOrder order{};
  for (int p = 1; p <= kPasses; ++p) {
    loads[static_cast<std::size_t>(p - 1)] = s.category_load(p);
    order[static_cast<std::size_t>(p - 1)] = s.category_order(p);
  }
  sort_with_order(kPasses, loads, order);
  for (int j = 1; j <= kPasses; ++j) s.category_order(j) = order[static_cast<std::size_t>(j - 1)];
  const ComparisonTexts texts = comparison_texts(comparison_passes(s), order, s.floor_area, s.zone_height);
  // A room too small for its air (a zone height next to 0) gives air changes
  // without bound; benchmark passes that need heating at their peak, a
  // negative average load.
  if (!texts.figures_sound) throw EngineStatus(kStatusOutOfRange);
  write_text(kAi6, texts.ai6);
  write_text(kAi4, texts.ai4);
  write_text(kAi3, texts.ai3);
}

}  // namespace kvz
