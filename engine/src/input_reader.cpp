#include "input_reader.h"

#include <cmath>

#include "categories.h"
#include "hourly_loads.h"
#include "input_fields.h"
#include "library_lookups.h"
#include "psychrometrics.h"
#include "run_status.h"
#include "text_files.h"

namespace kvz {
namespace {

constexpr int kFileNameWidth = 80;
constexpr int kMaxRoofs = 2;
constexpr int kMaxWalls = 8;
constexpr int kMaxSolarGlass = 8;
constexpr int kFahrenheit = 1;

struct EndOfInput {};

class InputReader {
 public:
  InputReader(EngineState& s, LineFile& file) : s_(s), file_(file) {}

  void read_sections() {
    skip("the project header");
    read();
    project();
    skip("the zone header");
    read();
    zone();
    skip("the design conditions header");
    read();
    design_conditions();
    skip("the references header");
    read();
    references();
    skip("the basic dimension header");
    read();
    basic_dimension();
    skip("the roof header");
    s_.roof_count = 0;
    list(&InputReader::roof);
    s_.wall_count = 0;
    list(&InputReader::wall);
    list(&InputReader::glass_conduction);
    list(&InputReader::partition);
    list(&InputReader::ceiling);
    list(&InputReader::floor);
    s_.solar_glass_count = 0;
    list(&InputReader::solar_glass);
    list(&InputReader::lights);
    list(&InputReader::people);
    list(&InputReader::equipment);
    list(&InputReader::ahu_fan);
    list(&InputReader::outdoor_air);
    optional_line(&InputReader::duct_heat_gain, "the duct leakage header");
    optional_line(&InputReader::duct_leakage, "the safety factor header");
    read();
    if (!is_header()) safety_factor();
  }

 private:
  using Entry = void (InputReader::*)();

  void read() {
    std::string line;
    if (!file_.read_line(line, kLineWidth)) throw EndOfInput{};
    buffer_ = make_line_buffer(line);
  }
  void skip(const char* what) { file_.skip_line(what); }
  bool is_header() const { return buffer_[0] == '['; }
  void extract() { EXTRACT(buffer_, columns_); }
  std::string_view field(int k) const { return columns_.field(buffer_, k); }
  float real7(int k) const { return read_real7(field(k)); }
  float real13(int k) const { return read_real13(field(k)); }
  std::string text(int k, int n) const { return read_text(field(k), n); }

  void list(Entry entry) {
    for (;;) {
      read();
      if (is_header()) return;
      (this->*entry)();
    }
  }

  void optional_line(Entry entry, const char* next_header) {
    read();
    if (is_header()) return;
    (this->*entry)();
    skip(next_header);
  }

  // Looks up the code of field k in the U-Value file; fields are converted
  // in their order, the code when its field is reached.
  void look_up(int k, float& u_value, std::string& group) {
    const std::string code = text(k, 15);
    UTABLE(s_.u_table_file, code, 1, columns_.length(k), u_value, group);
  }

  void project() {
    extract();
    const int widths[5] = {40, 20, 15, 15, 40};
    for (int k = 1; k <= 5; ++k) s_.project_texts[static_cast<std::size_t>(k - 1)] = text(k, widths[k - 1]);
  }

  void zone() {
    extract();
    const int widths[5] = {20, 10, 10, 10, 10};
    for (int k = 1; k <= 5; ++k) s_.zone_texts[static_cast<std::size_t>(k - 1)] = text(k, widths[k - 1]);
  }

  void design_conditions() {
    extract();
    s_.latitude = real7(1);
    s_.daily_range = real7(2);
    s_.outdoor_db = real7(3);
    s_.outdoor_wb = real7(4);
    FRHW(s_.outdoor_db, s_.outdoor_wb, s_.outdoor_rh, s_.outdoor_w, kFahrenheit);
    s_.indoor_db = real7(5);
    s_.indoor_rh = real7(6);
    FWBW(s_.indoor_db, s_.indoor_rh, s_.indoor_wb, s_.indoor_w, kFahrenheit);
    s_.mean_outdoor_db = s_.outdoor_db - s_.daily_range / 2.0f;
    if (s_.latitude <= 5.0f || s_.latitude >= 23.0f) ERRKVZ(101);
    if (s_.daily_range < 0.0f || s_.daily_range > 40.0f) ERRKVZ(102);
    if (s_.outdoor_db < 78.0f || s_.outdoor_db > 122.0f) ERRKVZ(103);
    if (s_.outdoor_wb < 50.0f || s_.outdoor_wb > 122.0f) ERRKVZ(104);
    if (s_.indoor_db < -50.0f || s_.indoor_db > 86.0f) ERRKVZ(105);
    if (s_.indoor_rh < 30.0f || s_.indoor_rh > 100.0f) ERRKVZ(106);
    if (s_.outdoor_db <= s_.indoor_db) ERRKVZ(107);
  }

  void references() {
    extract();
    s_.u_table_file = text(1, kFileNameWidth);
    s_.output_file = text(2, kFileNameWidth);
    s_.unit_flag = read_int2(field(3));
    if (s_.unit_flag == 1) ERRKVZ(304);
    s_.chiller_file = text(4, kFileNameWidth);
  }

  void basic_dimension() {
    extract();
    s_.floor_area = real7(1);
    s_.zone_height = real7(2);
    // Several loads and checks divide by the floor area.
    if (!(s_.floor_area > 0.0f)) ERRKVZ(kStatusFloorArea);
  }

  void roof() {
    if (s_.roof_count >= kMaxRoofs) ERRKVZ(301);
    ++s_.roof_count;
    extract();
    float colour = real7(1);
    float attic = real7(2);
    float u = 0.0f;
    std::string group;
    look_up(3, u, group);
    const float area = real13(4);
    const int roof_type = read_int2(group);
    override_roof(s_, colour, attic, u);
    add_roof_load(s_, area, u, roof_type, colour, attic);
  }

  void wall() {
    if (s_.wall_count >= kMaxWalls) ERRKVZ(302);
    ++s_.wall_count;
    extract();
    float colour = real7(1);
    const std::string orientation = text(2, 2);
    float u = 0.0f;
    std::string group;
    look_up(3, u, group);
    const float area = real13(4);
    override_wall(s_, colour);
    add_wall_load(s_, area, u, group[0], orientation, colour);
  }

  void glass_conduction() {
    extract();
    float u = 0.0f;
    std::string group;
    look_up(1, u, group);
    const float area = real13(2);
    add_glass_conduction_load(s_, area, u);
  }

  void constant_conduction(int item, int status_code) {
    extract();
    float u = 0.0f;
    std::string group;
    look_up(1, u, group);
    const float area = real13(2);
    const float difference = real7(3);
    if (std::fabs(difference) > 200.0f) ERRKVZ(status_code);
    add_constant_conduction_load(s_, item, area, u, difference);
  }
  void partition() { constant_conduction(kPartitions, 108); }
  void ceiling() { constant_conduction(kCeilings, 109); }
  void floor() { constant_conduction(kFloors, 110); }

  void solar_glass() {
    if (s_.solar_glass_count >= kMaxSolarGlass) ERRKVZ(303);
    ++s_.solar_glass_count;
    extract();
    SolarGlassEntry e;
    e.external_shading = read_flag(field(1));
    e.orientation = text(2, 3);
    e.area = real13(3);
    e.shading_coefficient = real7(4);
    e.internal_shading = read_flag(field(5));
    e.construction = text(6, 1)[0];
    const std::string shading_file = text(7, kFileNameWidth);
    override_shading_coefficient(s_, e.shading_coefficient);
    if (e.shading_coefficient > 1.0f || e.shading_coefficient < 0.0f) ERRKVZ(111);
    if (e.external_shading) read_shading_file(shading_file, s_.shading_values);
    add_solar_load(s_, e);
  }

  void read_profile_fractions(const std::string& file_name) {
    const auto percents = read_profile_percents(file_name);
    for (int i = 1; i <= kHours; ++i) s_.profile_fraction(i) = percents[static_cast<std::size_t>(i - 1)] / 100.0f;
  }

  void lights() {
    extract();
    float watts = real13(1);
    if (watts / s_.floor_area > 900.0f) ERRKVZ(112);
    float ballast = real7(2);
    const std::string profile = text(3, kFileNameWidth);
    if (watts < 0.0f) watts = std::fabs(watts * s_.floor_area);  // watts per m2
    read_profile_fractions(profile);
    if (s_.pass_number == kZonePass) s_.user_lpd = ballast * watts / s_.floor_area;
    override_lights(s_, watts, ballast);
    add_lights_load(s_, watts, ballast);
  }

  void people() {
    extract();
    s_.people_count = read_int10(field(1));
    if (static_cast<float>(s_.people_count) / s_.floor_area > 9.0f) ERRKVZ(113);
    s_.people_sensible = real7(2);
    if (s_.people_sensible > 2000.0f) ERRKVZ(114);
    s_.people_latent = real7(3);
    if (s_.people_latent > 2000.0f) ERRKVZ(115);
    const std::string profile = text(4, kFileNameWidth);
    read_profile_fractions(profile);
    override_people(s_);
    add_people_load(s_);
  }

  void equipment() {
    extract();
    float sensible = real7(1);
    if (sensible > 1000000.0f) ERRKVZ(116);
    const float latent = real7(2);
    if (latent > 1000000.0f) ERRKVZ(117);
    const std::string profile = text(3, kFileNameWidth);
    read_profile_fractions(profile);
    if (s_.pass_number == kZonePass) s_.user_ppd = sensible / (s_.floor_area * kBtuhPerWatt);
    override_equipment(s_, sensible);
    add_equipment_load(s_, sensible, latent);
  }

  void ahu_fan() {
    s_.fan_value = read_real13(buffer_);
    if (s_.fan_value > 100000.0f) ERRKVZ(118);
    add_fan_load(s_);
  }

  void outdoor_air() {
    extract();
    s_.oa_cfm = real7(1);
    const bool daily_variation = read_flag(field(2));
    const std::string profile = text(3, kFileNameWidth);
    override_outdoor_air(s_);
    if (s_.oa_cfm > 125.0f * s_.floor_area) ERRKVZ(119);
    if (daily_variation) {
      const auto percents = read_profile_percents(profile);
      for (int i = 1; i <= kHours; ++i) {
        s_.oa_cfm_hour(i) = percents[static_cast<std::size_t>(i - 1)] * s_.oa_cfm / 100.0f;
      }
    } else {
      s_.oa_cfm_hour.fill(s_.oa_cfm);
    }
    s_.oa_db_hour.fill(s_.outdoor_db);
    s_.oa_wb_hour.fill(s_.outdoor_wb);
    add_outdoor_air_load(s_);
  }

  void duct_heat_gain() {
    extract();
    s_.supply_duct_pct = real7(1);
    if (s_.supply_duct_pct > 5.0f) ERRKVZ(120);
    s_.return_duct_pct = real7(2);
    if (s_.return_duct_pct > 5.0f) ERRKVZ(121);
  }

  void duct_leakage() {
    extract();
    s_.supply_leak_pct = real7(1);
    if (s_.supply_leak_pct > 5.0f) ERRKVZ(122);
    s_.return_leak_pct = real7(2);
    if (s_.return_leak_pct > 5.0f) ERRKVZ(123);
  }

  void safety_factor() {
    s_.safety_pct = read_real7(buffer_);
    override_safety(s_);
    if (s_.safety_pct > 30.0f) ERRKVZ(124);
  }

  EngineState& s_;
  LineFile& file_;
  std::string buffer_;
  FieldColumns columns_;
};

}  // namespace

void read_input_file(EngineState& s, const std::string& path) {
  LineFile file(path);
  if (!file.is_open()) ERRKVZ(kStatusFileMissing);
  InputReader reader(s, file);
  try {
    reader.read_sections();
  } catch (const EndOfInput&) {
    // The pass goes on with what was read.
  }
}

}  // namespace kvz
