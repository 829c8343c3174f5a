#include "run.h"

#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "comparison_files.h"
#include "engine_errors.h"
#include "input_reader.h"
#include "peak_totals.h"
#include "result_files.h"
#include "run_status.h"
#include "text_files.h"

namespace kvz {
namespace {

void run_engine(EngineState& s, const AirHandler& air_handler) {
  create_comparison_files();
  // Pass 1 reads the files and keeps what it read for the passes after it,
  // unless writing its result files may have replaced a file it read: then
  // pass 2 reads them again and keeps that.
  RecordedInput input;
  for (int pass = 1; pass <= kPasses; ++pass) {
    s.pass_number = pass;
    if (pass == 2 && input.read_a_file_named(result_file_names(s))) input.clear();
    if (input.usable()) {
      run_pass(s, [&] { input.replay(s); }, air_handler);
    } else {
      run_pass(s, [&] { read_input_file(s, kInputFileName, pass <= 2 ? &input : nullptr); }, air_handler);
    }
  }
  write_comparison_files(s);
  ERRKVZ(kStatusComplete);
}

// After any outcome but status 100. The report name is the one this run read,
// else the one the input file gives (a check on the design conditions ends
// the run before the name is read); the other three names are fixed.
void remove_results_quietly(const EngineState* s) noexcept {
  try {
    std::string report = s ? report_file_name(*s) : std::string();
    if (report.empty()) report = report_name_in_input();
    remove_result_files(report);
  } catch (...) {
  }
}

int fault(const char* diagnostic, const EngineState* s) {
  remove_results_quietly(s);
  // One line whatever the input held: control characters are shown as "?".
  std::string line(diagnostic);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  std::cerr << "kvz-ld2: " << line << std::endl;
  return 2;
}

}  // namespace

void run_pass(EngineState& s, const std::function<void()>& read_input, const AirHandler& air_handler) {
  s.category_order(s.pass_number) = s.pass_number;
  s.hourly_loads.clear_for_pass(s.peak_month);
  s.peak_round = 1;
  read_input();
  complete_pass(s, air_handler);
  // No result of any pass shows a figure that is no finite number, a
  // negative air quantity or a negative size.
  check_pass_figures(s);
  // Each pass replaces the result files of the one before, so passes 2 to 81
  // would write what nobody reads. Pass 1 writes them (a file that cannot be
  // written stops the run there, and a failed run removes them) and the zone
  // pass leaves its own.
  if (s.pass_number == 1 || s.pass_number == kZonePass) write_result_files(s);
  choose_standard_size(s);
}

int MAIN(const AirHandler& air_handler) {
  std::unique_ptr<EngineState> state;
  try {
    state = std::make_unique<EngineState>();
    run_engine(*state, air_handler);
    return 0;
  } catch (const EngineStatus& status) {
    remove_results_quietly(state.get());
    try {
      write_status_file(status.code());
    } catch (const EngineFault& e) {
      return fault(e.what(), state.get());
    }
    return exit_code_for_status(status.code());
  } catch (const std::exception& e) {
    return fault(e.what(), state.get());
  }
}

}  // namespace kvz
