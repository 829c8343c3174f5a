#include "run.h"

#include <exception>
#include <iostream>
#include <memory>

#include "categories.h"
#include "comparison_files.h"
#include "engine_errors.h"
#include "input_reader.h"
#include "peak_totals.h"
#include "result_files_stub_tmp.h"
#include "run_status.h"

namespace kvz {
namespace {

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
      const SpaceCategory& c = space_category(p);
      m.people = s.category_people(p);
      m.oa_cfm = static_cast<float>(s.category_oa(p));
      m.lighting_density = c.lighting_w_m2;
      m.plug_density = c.plug_w_m2;
    }
    m.load = s.category_load(p);
    m.load_area = s.category_load_area(p);
    m.cfm = s.category_cfm(p);
    m.size = s.category_size(p);
  }
  return passes;
}

void run_engine(EngineState& s) {
  create_comparison_files();
  for (int pass = 1; pass <= kPasses; ++pass) {
    s.pass_number = pass;
    run_pass(s);
  }
  write_comparison_files(comparison_passes(s), s.floor_area, s.zone_height);
  ERRKVZ(kStatusComplete);
}

void remove_results_quietly() noexcept {
  try {
    remove_result_files();
  } catch (...) {
  }
}

int fault(const char* diagnostic) {
  remove_results_quietly();
  std::cerr << "kvz-ld2: " << diagnostic << std::endl;
  return 2;
}

}  // namespace

void run_pass(EngineState& s) {
  s.category_order(s.pass_number) = s.pass_number;
  s.hourly_loads.clear();
  s.peak_round = 1;
  read_input_file(s);
  complete_pass(s);
  write_result_files(s);
  choose_standard_size(s);
}

int MAIN() {
  try {
    auto state = std::make_unique<EngineState>();
    run_engine(*state);
    return 0;
  } catch (const EngineStatus& status) {
    remove_results_quietly();
    if (!write_status_file(status.code())) return fault("cannot write the status file kvz-err.txt");
    return exit_code_for_status(status.code());
  } catch (const EngineFault& e) {
    return fault(e.what());
  } catch (const std::exception& e) {
    return fault(e.what());
  }
}

}  // namespace kvz
