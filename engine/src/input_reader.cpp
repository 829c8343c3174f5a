/*
 * Reads the engine input file in one forward sweep, section by section. Each data line is
 * converted, range-checked and used for its library look-ups as it is read, and becomes an Apply
 * closure. The closure runs on the EngineState at once and, when a RecordedInput is given, is kept
 * so a later pass can replay it without reading any file again. On each run a closure does only
 * the benchmark overrides, the checks after them and the adding of loads. read_sections fixes the
 * order of headers, single lines, lists and optional lines. EndOfInput from read stops the sweep
 * wherever the file ends.
 */
#include "input_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <optional>

#include "categories.h"
#include "hourly_loads.h"
#include "input_fields.h"
#include "library_lookups.h"
#include "psychrometrics.h"
#include "run_status.h"
#include "text_files.h"

namespace kvz {
namespace fs = std::filesystem;
namespace {

// Library file names are taken as blank-padded texts of this width; the readers trim them before
// opening.
constexpr int kFileNameWidth = 80;
// Most entries per list. Each counter lives in EngineState, is reset in read_sections before its
// list, and is tested before it is incremented.
constexpr int kMaxRoofs = 2;
constexpr int kMaxWalls = 8;
constexpr int kMaxSolarGlass = 8;
// Passed as the last argument of FRHW and FWBW.
constexpr int kFahrenheit = 1;

// Thrown only by read when the file ends; caught only in read_input_file, so the file may end
// before any data line or list entry.
struct EndOfInput {};

using Apply = RecordedInput::Apply;

// Which of an envelope line's two load tables a pass uses: the benchmark
// passes give the line the same replaced values, the zone pass its own.
std::size_t variant(const EngineState& s) { return s.is_benchmark_pass() ? 0 : 1; }

// Each section's reader converts the fields of its line (with the checks on
// the values as read and the library look-ups) and returns what the line
// does to a pass: the benchmark replacements, the checks after them, the loads.
class InputReader {
 public:
  // Holds references to the state and the open file, so the reader must not outlive them; record
  // may be null.
  InputReader(EngineState& s, LineFile& file, RecordedInput* record) : s_(s), file_(file), record_(record) {}

  // A list reads lines until a header and consumes that header, so it stands for the next
  // section's header and no skip follows a list. Each single section skips its header and then
  // reads exactly one data line.
  void read_sections() {
    skip("the project header");
    read();
    take(project());
    skip("the zone header");
    read();
    take(zone());
    skip("the design conditions header");
    read();
    take(design_conditions());
    skip("the references header");
    read();
    take(references());
    skip("the basic dimension header");
    read();
    take(basic_dimension());
    skip("the roof header");
    // Set to zero here, while the file is read; replayed closures never touch these counters.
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
    if (!is_header()) take(safety_factor());
  }

 private:
  using Entry = Apply (InputReader::*)();

  // The closure runs first and is moved into the record afterwards, so any load table it cached on
  // this run goes with it.
  void take(Apply apply) {
    apply(s_);
    if (record_) record_->keep(std::move(apply));
  }
  // Padding to kLineWidth gives even an empty line a first character and the fixed columns that
  // is_header and EXTRACT read.
  void read() {
    std::string line;
    if (!file_.read_line(line, kLineWidth)) throw EndOfInput{};
    buffer_ = make_line_buffer(line);
  }
  void skip(const char* what) { file_.skip_line(what); }
  void note_file(const std::string& name) {
    if (record_) record_->keep_file_name(name);
  }
  // A section header is a line whose first column is '['.
  bool is_header() const { return buffer_[0] == '['; }
  // Each extract replaces columns_, so field() always reads the last extracted line.
  void extract() { EXTRACT(buffer_, columns_); }
  std::string_view field(int k) const { return columns_.field(buffer_, k); }
  float real7(int k) const { return read_real7(field(k)); }
  float real13(int k) const { return read_real13(field(k)); }
  std::string text(int k, int n) const { return read_text(field(k), n); }

  // Entries run until the first header line; that line is left consumed for the section after the
  // list.
  void list(Entry entry) {
    for (;;) {
      read();
      if (is_header()) return;
      take((this->*entry)());
    }
  }

  // At most one data line. When it is present, the next header is skipped after it; when it is
  // absent, the line just read was that header.
  void optional_line(Entry entry, const char* next_header) {
    read();
    if (is_header()) return;
    take((this->*entry)());
    skip(next_header);
  }

  // Looks up the code of field k in the U-Value file; fields are converted
  // in their order, the code when its field is reached.
  void look_up(int k, float& u_value, std::string& group) {
    // The code is cut or padded to 15 characters, but only its first length(k) columns are
    // compared. An empty field gives length 0, and UTABLE then takes the first data line.
    const std::string code = text(k, 15);
    UTABLE(s_.u_table_file, code, 1, columns_.length(k), u_value, group);
  }

  // The name is noted for read_a_file_named. Percents become fractions, e.g. 75 → 0.75.
  std::array<float, kHours> profile_fractions(const std::string& file_name) {
    note_file(file_name);
    std::array<float, kHours> fractions = read_profile_percents(file_name);
    for (float& f : fractions) f = f / 100.0f;
    return fractions;
  }

  Apply project() {
    extract();
    const int widths[5] = {40, 20, 15, 15, 40};
    std::array<std::string, 5> texts;
    for (int k = 1; k <= 5; ++k) texts[static_cast<std::size_t>(k - 1)] = text(k, widths[k - 1]);
    return [texts](EngineState& s) { s.project_texts = texts; };
  }

  Apply zone() {
    extract();
    const int widths[5] = {20, 10, 10, 10, 10};
    std::array<std::string, 5> texts;
    for (int k = 1; k <= 5; ++k) texts[static_cast<std::size_t>(k - 1)] = text(k, widths[k - 1]);
    return [texts](EngineState& s) { s.zone_texts = texts; };
  }

  Apply design_conditions() {
    extract();
    struct Design {
      float latitude, daily_range, outdoor_db, outdoor_wb, outdoor_rh, outdoor_w;
      float indoor_db, indoor_rh, indoor_wb, indoor_w, mean_outdoor_db;
    } d{};
    d.latitude = real7(1);
    d.daily_range = real7(2);
    d.outdoor_db = real7(3);
    d.outdoor_wb = real7(4);
    FRHW(d.outdoor_db, d.outdoor_wb, d.outdoor_rh, d.outdoor_w, kFahrenheit);
    d.indoor_db = real7(5);
    d.indoor_rh = real7(6);
    FWBW(d.indoor_db, d.indoor_rh, d.indoor_wb, d.indoor_w, kFahrenheit);
    // The outdoor dry bulb minus half the daily range, e.g. 95 and 20 → 85.
    d.mean_outdoor_db = d.outdoor_db - d.daily_range / 2.0f;
    // The checks run only after every field of the line is converted. The latitude must lie
    // strictly between 5 and 23.
    if (d.latitude <= 5.0f || d.latitude >= 23.0f) ERRKVZ(kStatusLatitude);
    if (d.daily_range < 0.0f || d.daily_range > 40.0f) ERRKVZ(kStatusDailyRange);
    if (d.outdoor_db < 78.0f || d.outdoor_db > 122.0f) ERRKVZ(kStatusOutdoorDb);
    if (d.outdoor_wb < 50.0f || d.outdoor_wb > 122.0f) ERRKVZ(kStatusOutdoorWb);
    if (d.indoor_db < -50.0f || d.indoor_db > 86.0f) ERRKVZ(kStatusIndoorDb);
    if (d.indoor_rh < 30.0f || d.indoor_rh > 100.0f) ERRKVZ(kStatusIndoorRh);
    // The outdoor dry bulb must be strictly above the indoor one; equal values fail.
    if (d.outdoor_db <= d.indoor_db) ERRKVZ(kStatusOutdoorNotAboveIndoor);
    // Set again on every pass: the air handler hands the design temperatures
    // through its psychrometric calls in place.
    return [d](EngineState& s) {
      s.latitude = d.latitude;
      s.daily_range = d.daily_range;
      s.outdoor_db = d.outdoor_db;
      s.outdoor_wb = d.outdoor_wb;
      s.outdoor_rh = d.outdoor_rh;
      s.outdoor_w = d.outdoor_w;
      s.indoor_db = d.indoor_db;
      s.indoor_rh = d.indoor_rh;
      s.indoor_wb = d.indoor_wb;
      s.indoor_w = d.indoor_w;
      s.mean_outdoor_db = d.mean_outdoor_db;
    };
  }

  Apply references() {
    extract();
    const std::string u_table_file = text(1, kFileNameWidth);
    const std::string output_file = text(2, kFileNameWidth);
    // A unit flag of 1 is refused with its status; any other value is stored.
    const int unit_flag = read_int2(field(3));
    if (unit_flag == 1) ERRKVZ(kStatusTonUnit);
    const std::string chiller_file = text(4, kFileNameWidth);
    // Only the U-Value file is noted here; the report and chiller files are not read by this
    // reading.
    note_file(u_table_file);
    return [=](EngineState& s) {
      s.u_table_file = u_table_file;
      s.output_file = output_file;
      s.unit_flag = unit_flag;
      s.chiller_file = chiller_file;
    };
  }

  Apply basic_dimension() {
    extract();
    const float floor_area = real7(1);
    const float zone_height = real7(2);
    // Several loads and checks divide by the floor area, the air changes by
    // the room volume.
    if (!(floor_area > 0.0f)) ERRKVZ(kStatusOutOfRange);
    if (!(zone_height > 0.0f)) ERRKVZ(kStatusOutOfRange);
    return [=](EngineState& s) {
      s.floor_area = floor_area;
      s.zone_height = zone_height;
    };
  }

  Apply roof() {
    // The test comes before the increment, so a third roof line fails.
    if (s_.roof_count >= kMaxRoofs) ERRKVZ(kStatusTooManyRoofs);
    ++s_.roof_count;
    extract();
    const float colour = real7(1);
    const float attic = real7(2);
    float u = 0.0f;
    std::string group;
    look_up(3, u, group);
    const float area = real13(4);
    // The group's two characters are read as an integer roof type.
    const int roof_type = read_int2(group);
    // One cached table per variant. Each is built on that variant's first run, from copies of the
    // read values after override_roof, and is reused on later runs, so the captured originals
    // never change.
    return [=, loads = std::array<std::optional<MonthHourTable>, 2>()](EngineState& s) mutable {
      auto& table = loads[variant(s)];
      if (!table) {
        float c = colour, a = attic, uu = u;
        override_roof(s, c, a, uu);
        table = roof_loads(s, area, uu, roof_type, c, a);
      }
      add_month_hour_table(s, kRoof, *table);
    };
  }

  Apply wall() {
    if (s_.wall_count >= kMaxWalls) ERRKVZ(kStatusTooManyWalls);
    ++s_.wall_count;
    extract();
    const float colour = real7(1);
    const std::string orientation = text(2, 2);
    float u = 0.0f;
    std::string group;
    look_up(3, u, group);
    const float area = real13(4);
    // The group text is always 2 characters wide, so its first one exists.
    const char wall_group = group[0];
    // Caching as for roofs; only the colour goes through override_wall, and the U value is used as
    // read.
    return [=, loads = std::array<std::optional<MonthHourTable>, 2>()](EngineState& s) mutable {
      auto& table = loads[variant(s)];
      if (!table) {
        float c = colour;
        override_wall(s, c);
        table = wall_loads(s, area, u, wall_group, orientation, c);
      }
      add_month_hour_table(s, kWalls, *table);
    };
  }

  Apply glass_conduction() {
    extract();
    float u = 0.0f;
    std::string group;
    look_up(1, u, group);
    const float area = real13(2);
    // Not cached: the glass conduction load is computed again on every run.
    return [=](EngineState& s) { add_glass_conduction_load(s, area, u); };
  }

  // Shared by partitions, ceilings and floors, which differ only in the load item and in the
  // status given for a temperature difference beyond ±200, e.g. -250 fails and 200 passes.
  Apply constant_conduction(int item, int status_code) {
    extract();
    float u = 0.0f;
    std::string group;
    look_up(1, u, group);
    const float area = real13(2);
    const float difference = real7(3);
    if (std::fabs(difference) > 200.0f) ERRKVZ(status_code);
    return [=](EngineState& s) { add_constant_conduction_load(s, item, area, u, difference); };
  }
  Apply partition() { return constant_conduction(kPartitions, kStatusPartitionDifference); }
  Apply ceiling() { return constant_conduction(kCeilings, kStatusCeilingDifference); }
  Apply floor() { return constant_conduction(kFloors, kStatusFloorDifference); }

  Apply solar_glass() {
    if (s_.solar_glass_count >= kMaxSolarGlass) ERRKVZ(kStatusTooManySolarGlass);
    ++s_.solar_glass_count;
    extract();
    SolarGlassEntry e;
    e.external_shading = read_flag(field(1));
    e.orientation = text(2, 3);
    e.area = real13(3);
    e.shading_coefficient = real7(4);
    e.internal_shading = read_flag(field(5));
    // The one-character text always has a first character; a blank field gives a blank.
    e.construction = text(6, 1)[0];
    const std::string shading_file = text(7, kFileNameWidth);
    // The shading file is noted only when external shading is on, because only then is it read.
    if (e.external_shading) note_file(shading_file);
    return [=, shading = std::optional<Array1<float, kShadingValues>>(),
            loads = std::array<std::optional<SolarTables>, 2>()](EngineState& s) mutable {
      // The run starts again from the read coefficient on each pass, so one pass's override never
      // carries into the next.
      SolarGlassEntry pass_entry = e;
      override_shading_coefficient(s, pass_entry.shading_coefficient);
      // Checked after the override, since a replaced coefficient must also lie within 0..1.
      if (pass_entry.shading_coefficient > 1.0f || pass_entry.shading_coefficient < 0.0f)
        ERRKVZ(kStatusShadingCoefficient);
      if (e.external_shading) {
        // The shading file is read on the first run only, then copied into the shared
        // s.shading_values on every run before the solar tables are built.
        if (!shading) {
          shading.emplace();
          read_shading_file(shading_file, *shading);
        }
        s.shading_values = *shading;
      }
      auto& tables = loads[variant(s)];
      // The tables of each variant are built on its first run, from that run's overridden entry,
      // and reused afterwards.
      if (!tables) tables = solar_loads(s, pass_entry);
      add_solar_tables(s, *tables);
    };
  }

  Apply lights() {
    extract();
    float watts = real13(1);
    // Checked against the floor area already set by the basic dimension line, which take applied
    // before any list was read.
    if (watts / s_.floor_area > 900.0f) ERRKVZ(kStatusLighting);
    const float ballast = real7(2);
    const std::string profile = text(3, kFileNameWidth);
    // A negative value is watts per floor area, e.g. -10 on 50 → 500.
    if (watts < 0.0f) watts = std::fabs(watts * s_.floor_area);  // watts per m2
    const auto fractions = profile_fractions(profile);
    return [=](EngineState& s) {
      // The profile goes into the shared s.profile_fraction just before the load is added; people
      // and equipment do the same, so each entry adds its load with its own profile.
      std::copy(fractions.begin(), fractions.end(), s.profile_fraction.data());
      // The user's lighting density comes from the read values on the zone pass only, before
      // override_lights replaces them.
      if (s.pass_number == kZonePass) s.user_lpd = ballast * watts / s.floor_area;
      float w = watts, b = ballast;
      override_lights(s, w, b);
      add_lights_load(s, w, b);
    };
  }

  Apply people() {
    extract();
    const int count = read_int10(field(1));
    // More than 9 people per unit of floor area fails.
    if (static_cast<float>(count) / s_.floor_area > 9.0f) ERRKVZ(kStatusPeopleDensity);
    const float sensible = real7(2);
    if (sensible > 2000.0f) ERRKVZ(kStatusPeopleSensible);
    const float latent = real7(3);
    if (latent > 2000.0f) ERRKVZ(kStatusPeopleLatent);
    const std::string profile = text(4, kFileNameWidth);
    const auto fractions = profile_fractions(profile);
    return [=](EngineState& s) {
      // The people values pass through the state, where override_people may replace them before
      // add_people_load.
      s.people_count = count;
      s.people_sensible = sensible;
      s.people_latent = latent;
      std::copy(fractions.begin(), fractions.end(), s.profile_fraction.data());
      override_people(s);
      add_people_load(s);
    };
  }

  Apply equipment() {
    extract();
    const float sensible = real7(1);
    if (sensible > 1000000.0f) ERRKVZ(kStatusEquipmentSensible);
    const float latent = real7(2);
    if (latent > 1000000.0f) ERRKVZ(kStatusEquipmentLatent);
    const std::string profile = text(3, kFileNameWidth);
    const auto fractions = profile_fractions(profile);
    return [=](EngineState& s) {
      std::copy(fractions.begin(), fractions.end(), s.profile_fraction.data());
      // Recorded on the zone pass only, from the sensible value before it is overridden.
      if (s.pass_number == kZonePass) s.user_ppd = sensible / (s.floor_area * kBtuhPerWatt);
      float pass_sensible = sensible;
      override_equipment(s, pass_sensible);
      add_equipment_load(s, pass_sensible, latent);
    };
  }

  Apply ahu_fan() {
    // No extract: the value is read from the first 13 columns of the whole line.
    const float fan_value = read_real13(buffer_);
    if (fan_value > 100000.0f) ERRKVZ(kStatusFanHeat);
    return [=](EngineState& s) {
      s.fan_value = fan_value;
      add_fan_load(s);
    };
  }

  Apply outdoor_air() {
    extract();
    const float oa_cfm = real7(1);
    const bool daily_variation = read_flag(field(2));
    const std::string profile = text(3, kFileNameWidth);
    if (daily_variation) note_file(profile);
    // The percent profile is read on the first run only, and only when daily variation is on.
    return [=, percents = std::optional<std::array<float, kHours>>()](EngineState& s) mutable {
      s.oa_cfm = oa_cfm;
      override_outdoor_air(s);
      // Checked after override_outdoor_air, against 125 per unit of floor area, and it must not be
      // negative.
      if (s.oa_cfm > 125.0f * s.floor_area) ERRKVZ(kStatusOutdoorAir);
      if (s.oa_cfm < 0.0f) ERRKVZ(kStatusOutOfRange);
      if (daily_variation) {
        if (!percents) percents = read_profile_percents(profile);
        // Hour i gets its percent of the flow, e.g. 50 of 400 → 200.
        for (int i = 1; i <= kHours; ++i) s.oa_cfm_hour(i) = (*percents)[static_cast<std::size_t>(i - 1)] * s.oa_cfm / 100.0f;
      } else {
        s.oa_cfm_hour.fill(s.oa_cfm);
      }
      // The outdoor air temperatures stay at the design values for every hour.
      s.oa_db_hour.fill(s.outdoor_db);
      s.oa_wb_hour.fill(s.outdoor_wb);
      add_outdoor_air_load(s);
    };
  }

  Apply duct_heat_gain() {
    extract();
    const float supply = real7(1);
    // Values above 5 fail; below-zero values are not checked here.
    if (supply > 5.0f) ERRKVZ(kStatusSupplyDuctGain);
    const float ret = real7(2);
    if (ret > 5.0f) ERRKVZ(kStatusReturnDuctGain);
    return [=](EngineState& s) {
      s.supply_duct_pct = supply;
      s.return_duct_pct = ret;
    };
  }

  Apply duct_leakage() {
    extract();
    const float supply = real7(1);
    if (supply > 5.0f) ERRKVZ(kStatusSupplyLeakage);
    const float ret = real7(2);
    if (ret > 5.0f) ERRKVZ(kStatusReturnLeakage);
    return [=](EngineState& s) {
      s.supply_leak_pct = supply;
      s.return_leak_pct = ret;
    };
  }

  Apply safety_factor() {
    // Like the fan line: the first 7 columns of the whole line, without extract.
    const float safety = read_real7(buffer_);
    return [=](EngineState& s) {
      s.safety_pct = safety;
      override_safety(s);
      // Checked after override_safety, so a replaced value above 30 also fails.
      if (s.safety_pct > 30.0f) ERRKVZ(kStatusSafetyFactor);
    };
  }

  EngineState& s_;
  LineFile& file_;
  RecordedInput* record_;
  std::string buffer_;
  FieldColumns columns_;
};

}  // namespace

// Up to kMostEntries closures are kept. The next one clears them and stops all keeping, so
// usable() turns false and later passes read the file anew.
void RecordedInput::keep(Apply apply) {
  if (entries_.size() >= kMostEntries) {
    too_long_ = true;
    entries_.clear();
  }
  if (!too_long_) entries_.push_back(std::move(apply));
}

// Runs the kept closures in reading order; only meaningful when usable() is true.
void RecordedInput::replay(EngineState& s) {
  for (Apply& apply : entries_) apply(s);
}

// Only file names are compared, lower-cased; folders play no part.
bool RecordedInput::read_a_file_named(const std::vector<std::string>& names) const {
  auto lower_name = [](const fs::path& p) { return lower_ascii(p.filename().string()); };
  std::vector<std::string> wanted;
  for (const std::string& name : names) wanted.push_back(lower_name(trim_trailing_blanks(name)));
  auto is_wanted = [&](const fs::path& p) {
    return std::find(wanted.begin(), wanted.end(), lower_name(p)) != wanted.end();
  };
  for (const std::string& file : files_) {
    const fs::path given = resolve_case_blind(trim_trailing_blanks(file));
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(given, ec);
    // When the canonical path cannot be found, the file counts as matching, so the reading is
    // treated as possibly changed.
    if (is_wanted(given) || ec || is_wanted(target)) return true;
  }
  return false;
}

// The input path is noted first, ahead of the library files. Only EndOfInput is caught here; any
// other exception leaves the record incomplete.
void read_input_file(EngineState& s, const std::string& path, RecordedInput* record) {
  LineFile file(path);
  if (!file.is_open()) ERRKVZ(kStatusFileMissing);
  if (record) record->keep_file_name(path);
  InputReader reader(s, file, record);
  try {
    reader.read_sections();
  } catch (const EndOfInput&) {
    // The pass goes on with what was read.
  }
  // Set even when the file ended early, so such a reading can still be replayed.
  if (record) record->complete_ = true;
}

// Reads no more than the references line; any failure gives an empty name.
std::string report_name_in_input(const std::string& path) noexcept {
  try {
    LineFile file(path);
    // Line 8: three fixed sections of a header and one data line each, then
    // the references header.
    std::string line;
    for (int i = 0; i < 8; ++i) {
      if (!file.read_line(line, kLineWidth)) return {};
    }
    const std::string buffer = make_line_buffer(line);
    FieldColumns columns;
    EXTRACT(buffer, columns);
    // Field 2 of the references line is the output file, as references() reads it.
    return trim_trailing_blanks(read_text(columns.field(buffer, 2), kFileNameWidth));
  } catch (...) {
    return {};
  }
}

}  // namespace kvz
