/*
 * Builds and writes the four result texts of a completed pass. The report, vrf.csv and temp.out
 * are laid out in fixed fields through a FixedFields, which records whether each figure fitted.
 * viewtxt.out is free format, with one figure per line. write_result_files builds all four before
 * writing any of them and writes only when every fixed field fitted. The name helpers and
 * remove_result_files share the list of fixed names.
 */
#include "result_files.h"

#include <iterator>

#include "fixed_format.h"
#include "own_files.h"
#include "peak_totals.h"
#include "run_status.h"
#include "text_files.h"

namespace kvz {

namespace {

// Indexed by item number minus 1, so entry n-1 is the label of item n.
const char* const kItemLabels[kLoadItems] = {
    "Roof", "Walls", "Glass", "Partitions", "Ceilings", "Floors", "Solar", "Lights",
    "People Sensible", "People Latent", "Appliances Sensible", "Appliances Latent", "AHU fan",
    "Outdoor Air Sensible", "Outdoor Air Latent", "RSH Subtotal", "RLH Subtotal", "RTH Subtotal",
    "RSHR of subtotal", "Duct losses", "RSH", "RLH", "RTH", "RSHR", "GSH", "GLH", "GTH", "GSHR",
    "Supply air CFM", "Equipment GSH", "Equipment GLH", "Equipment GTH", "Equipment GSHR",
    "Equipment CFM", "Conductions", "External Load", "Internal Load", "Outdoor Air Total",
    "Duct losses & Safety", "Supply Air Reheat", "Kw-hr", "Window SC2"};

// The result files beside the report, whose name the input gives.
const char* const kFixedResultNames[] = {"vrf.csv", "temp.out", "viewtxt.out"};

// Indexed by month number minus 1.
const char* const kMonthLabels[kMonths] = {"January", "February", "March",     "April",
                                           "May",     "June",     "July",      "August",
                                           "September", "October", "November", "December"};

// A summary label: the name in 26 characters, a colon and a blank.
std::string label(const char* name) { return fixed_text(name, 26) + ": "; }

// Every line, the last included, ends in a bare LF.
void add(std::string& text, const std::string& line) {
  text += line;
  text += '\n';
}

// The title is padded to 21 characters like the row labels, followed by hours 1-24, each in a
// field of `width` characters.
std::string hour_header(const char* title, int width) {
  std::string line = fixed_text(title, 21);
  for (int h = 1; h <= kHours; ++h) line += fixed_int(h, width);
  return line;
}

// These items are printed with two decimals; the rest are printed as whole numbers.
bool ratio_in_report(int item) {
  return item == kRshrSubtotal || item == kRshr || item == kGshr || item == kEquipmentGshr ||
         item == kSupplyAirReheat || item == kKwHr;
}

// Both branches go through f, so a value too wide for its 8 characters is recorded.
void append_item_field(FixedFields& f, std::string& line, float value, bool ratio) {
  if (ratio)
    f.append_real(line, value, 8, 2);
  else
    f.append_whole(line, value, 8);
}

// The six per-area lines shared by the report file and temp.out.
void add_size_lines(FixedFields& f, std::string& text, const EngineState& s) {
  // One label for each entry of kPerAreaItems, in the same order; the array's size comes from it.
  static const char* const per_area_labels[std::size(kPerAreaItems)] = {
      "Total BTUH/sq.m", "External BTUH/sq.m", "Internal BTUH/sq.m", "Outdoor Air BTUH/sq.m",
      "Losses & Safety BTUH/sq.m"};
  add(text, label("Equipment size (BTUH)") + f.whole(peak_item(s, kEquipmentGth), 13));
  for (std::size_t i = 0; i < std::size(kPerAreaItems); ++i)
    add(text, label(per_area_labels[i]) + f.whole(peak_item_per_area(s, kPerAreaItems[i]), 13));
}

void add_coil_lines(FixedFields& f, std::string& text) {
  // The coil lines always carry 0 in both 13-character fields.
  const std::string zeros = f.real(0.0f, 13, 1) + f.real(0.0f, 13, 1);
  add(text, label("Entering Coil FDB, FWB") + zeros);
  add(text, label("Leaving Coil FDB, FWB") + zeros);
}

// A text of blanks only becomes empty.
std::string trimmed_right(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

void write_file(const std::string& name, const std::string& text) {
  // A file that exists under another case of the same name is written in
  // place, unless something occupies the exact name.
  write_own_file(resolve_own_file_name(name), text);
}

}  // namespace

std::string load_item_label(int item) {
  check_subscript("load item label", item, kLoadItems);
  // Items are numbered from 1, hence item - 1.
  return fixed_text(kItemLabels[item - 1], 21);
}

std::string month_label(int month) {
  check_subscript("month label", month, kMonths);
  return fixed_text(kMonthLabels[month - 1], 21);
}

namespace {

// The texts with fixed fields, each field noted in `f`.
std::string report_text_checked(const EngineState& s, FixedFields& f) {
  // The five project fields take 130 characters and the five zone fields 60.
  static const int project_widths[5] = {40, 20, 15, 15, 40};
  static const int zone_widths[5] = {20, 10, 10, 10, 10};
  std::string text;
  std::string line;
  // Room for the whole report and its widest line: no copying as they grow.
  text.reserve(16 * 1024);
  line.reserve(256);
  for (int i = 0; i < 5; ++i) line += fixed_text(s.project_texts[static_cast<std::size_t>(i)], project_widths[i]);
  add(text, line);
  line.clear();
  for (int i = 0; i < 5; ++i) line += fixed_text(s.zone_texts[static_cast<std::size_t>(i)], zone_widths[i]);
  add(text, line);
  add(text, "");
  // In both summaries the peak month and the yearly energy line are always written as 0.
  add(text, label("Peak Month") + fixed_int(0, 13));
  add(text, label("Peak HR") + fixed_int(s.peak_hour, 13));
  add_size_lines(f, text, s);
  add(text, label("Energy Cons/Year in Unit") + fixed_int(0, 13));
  add(text, "");
  add_coil_lines(f, text);
  add(text, "");
  add(text, hour_header("ITEM/HR", 8));
  // Each row is a 21-character label plus 24 fields of 8, which makes 213 characters and fits the
  // 256 reserved.
  for (int item = 1; item <= kLoadItems; ++item) {
    line.assign(load_item_label(item));
    for (int h = 1; h <= kHours; ++h)
      append_item_field(f, line, s.hourly_loads(h, item, s.peak_month), ratio_in_report(item));
    add(text, line);
  }
  add(text, "");
  add(text, hour_header("MONTH/HR", 8));
  // The month table gives the equipment total of every hour of every month, not only the peak
  // month.
  for (int m = 1; m <= kMonths; ++m) {
    line.assign(month_label(m));
    for (int h = 1; h <= kHours; ++h) f.append_whole(line, s.hourly_loads(h, kEquipmentGth, m), 8);
    add(text, line);
  }
  return text;
}

std::string vrf_text_checked(const EngineState& s, FixedFields& f) {
  // Every vrf.csv line starts with the zone name in 20 characters and " ,".
  const std::string zone = fixed_text(s.zone_texts[0], 20) + " ,";
  std::string text;
  text.reserve(6 * 1024);
  add(text, zone + fixed_text(s.project_texts[0], 40));
  std::string line = zone + "MONTH/HR";
  // In the header row, the hours are numbered in 3-character fields separated by " ,".
  for (int h = 1; h <= kHours; ++h) line += " ," + fixed_int(h, 3);
  add(text, line);
  for (int m = 1; m <= kMonths; ++m) {
    line.assign(zone).append(fixed_text(kMonthLabels[m - 1], 8));
    for (int h = 1; h <= kHours; ++h) {
      line += " ,";
      f.append_whole(line, s.hourly_loads(h, kEquipmentGth, m), 8);
    }
    add(text, line);
  }
  return text;
}

std::string temp_text_checked(const EngineState& s, FixedFields& f) {
  std::string text;
  add(text, label("Area Name") + fixed_text(s.zone_texts[0], 20));
  add(text, label("Peak Month") + fixed_int(0, 13));
  add(text, label("Peak HR") + fixed_int(s.peak_hour, 13));
  add(text, label("Floor Area (sq.m)") + f.real(s.floor_area, 13, 2));
  add(text, label("Number of People") + f.whole_number(s.people_count, 13));
  add(text, label("Ventilation (cfm)") + f.whole(s.oa_cfm, 13));
  add(text, "");
  add_size_lines(f, text, s);
  add(text, "");
  add(text, label("Equip Sensible Heat (BTUH)") + f.whole(peak_item(s, kEquipmentGsh), 13));
  add(text, label("Equip Sensible Heat Ratio") + f.real(peak_item(s, kEquipmentGshr), 13, 2));
  // These two labels are 30 characters long; their 28-character field cuts the colon.
  add(text, fixed_text("Equipment CFM", 28) + f.whole(peak_item(s, kEquipmentCfm), 13));
  add(text, fixed_text("Equipment CFM/TON", 28) + f.whole(peak_cfm_per_ton(s), 13));
  add(text, label("Supply Air Reheat") + f.real(peak_item(s, kSupplyAirReheat), 13, 1));
  add(text, "");
  add_coil_lines(f, text);
  add(text, label("BF & ADP") + f.real(0.0f, 13, 3) + f.real(0.0f, 13, 1));
  add(text, "");
  // Every item is given at the peak hour. Window SC2 is printed with decimals here, though not in
  // the report.
  for (int item = 1; item <= kLoadItems; ++item) {
    std::string line = load_item_label(item);
    append_item_field(f, line, peak_item(s, item), ratio_in_report(item) || item == kWindowSc2);
    add(text, line);
  }
  add(text, "");
  return text;
}

}  // namespace

// This text uses no FixedFields, so its figures never affect figures_whole. It has 31 lines: the
// equipment total, its sensible ratio, the peak hour, five per-area figures, the equipment air
// flow, the air per ton, items 1-15 and six summary items.
std::string viewtxt_text(const EngineState& s) {
  std::string text;
  add(text, free_whole(peak_item(s, kEquipmentGth)));
  add(text, free_real(peak_item(s, kEquipmentGshr)));
  add(text, free_int(s.peak_hour));
  for (int item : kPerAreaItems) add(text, free_whole(peak_item_per_area(s, item)));
  add(text, free_whole(peak_item(s, kEquipmentCfm)));
  add(text, free_whole(peak_cfm_per_ton(s)));
  for (int item = kRoof; item <= kOutdoorAirLatent; ++item) add(text, free_real(peak_item(s, item)));
  for (int item : {kDuctLosses, kConductions, kSolar, kInternalLoad, kOutdoorAirTotal, kDuctLossesAndSafety})
    add(text, free_real(peak_item(s, item)));
  return text;
}

std::string report_text(const EngineState& s) {
  // A fresh FixedFields whose record of fit is dropped; only result_texts reports it.
  FixedFields f;
  return report_text_checked(s, f);
}

std::string vrf_text(const EngineState& s) {
  FixedFields f;
  return vrf_text_checked(s, f);
}

std::string temp_text(const EngineState& s) {
  FixedFields f;
  return temp_text_checked(s, f);
}

ResultTexts result_texts(const EngineState& s) {
  // One FixedFields spans the three fixed-field texts, so figures_whole is false when a field in
  // any of them failed.
  FixedFields f;
  ResultTexts texts;
  texts.report = report_text_checked(s, f);
  texts.vrf = vrf_text_checked(s, f);
  texts.temp = temp_text_checked(s, f);
  texts.viewtxt = viewtxt_text(s);
  texts.figures_whole = f.all_whole();
  return texts;
}

void write_result_files(const EngineState& s) {
  // The check below comes before the first write, so a figure that does not fit leaves every file
  // untouched.
  const ResultTexts texts = result_texts(s);
  // A field of asterisks, or figures run together, is no figure: the
  // windows that read the files refuse them.
  if (!texts.figures_whole) throw EngineStatus(kStatusOutOfRange);
  write_file(report_file_name(s), texts.report);
  write_file("vrf.csv", texts.vrf);
  write_file("temp.out", texts.temp);
  write_file("viewtxt.out", texts.viewtxt);
}

std::string report_file_name(const EngineState& s) { return trimmed_right(s.output_file); }

std::vector<std::string> result_file_names(const EngineState& s) {
  // The report's name comes first, then the fixed names in kFixedResultNames order.
  std::vector<std::string> names{report_file_name(s)};
  names.insert(names.end(), std::begin(kFixedResultNames), std::end(kFixedResultNames));
  return names;
}

void remove_result_files(const std::string& report_name) {
  // An empty report name is skipped, and the fixed names are always removed.
  if (!report_name.empty()) remove_own_files_named(report_name);
  for (const char* name : kFixedResultNames) remove_own_files_named(name);
}

}  // namespace kvz
