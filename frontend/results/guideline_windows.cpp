/*
 * Builds the three guideline windows, each from an entry of designs that places a table from
 * guideline_tables in twips. The constructor puts a heading button over each column and a
 * read-only box for each row, records the window in open_windows, and holds view_AI disabled, and
 * view_CAT too when it is open. unload releases those holds, the one on view_AI with the focus
 * returned to it. show_guideline raises a window already open for a kind instead of making a
 * second one.
 */
#include "results/guideline_windows.h"

#include "platform/window_holds.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "results/view_ai.h"
#include "results/view_cat.h"
#include "widgets/twips.h"

namespace {

// Twips: the column's left edge, its heading button's width and its boxes' width; multi_line
// selects a plain-text box over a one-line edit.
struct ColumnPlace {
  double left, heading_width, box_width;
  bool multi_line;
};

// All sizes are twips; table gives the texts and record selects the saved placement of this window
// in ResultWindowsState.
struct Design {
  const char* name;
  const char* caption;
  double width, height;
  double heading_height, row_top, row_step, row_height;
  std::vector<ColumnPlace> columns;
  double option_left, option_top;
  const std::vector<GuidelineColumn>& (*table)();
  WindowPlacement ResultWindowsState::*record;
};

// The lighting window is made taller than designed so that its last row shows.
const Design designs[3] = {
    {"view_PPSQM", "Recommended Person/Sq.m", 5880, 9300, 615, 720, 600, 615,
     {{120, 1335, 1305, false}, {1440, 4335, 4305, true}}, 2400, 4440, persons_per_area_table,
     &ResultWindowsState::ppsqm_window_pos},
    {"view_LPD", "Guideline on LPD", 4455, 8880, 375, 480, 360, 375,
     {{120, 2655, 2625, false}, {2760, 1575, 1545, false}}, 1440, 4080, lighting_density_table,
     &ResultWindowsState::lpd_window_pos},
    {"view_PPD", "Recommended PPD for Various Types of Offices", 7200, 6300, 615, 720, 600, 615,
     {{120, 1695, 1665, true}, {1800, 1455, 1425, false}, {3240, 3855, 3825, true}}, 3000, 2880,
     plug_density_table, &ResultWindowsState::ppd_window_pos}};

// Keyed by kind; a deleted window leaves a null QPointer, which instance treats as no window.
std::map<Guideline, QPointer<GuidelineWindow>> open_windows;

// Indexed by the Guideline's integer value, so the entries of designs follow that order.
const Design& design_of(Guideline k) { return designs[static_cast<int>(k)]; }

}  // namespace

GuidelineWindow::GuidelineWindow(Guideline kind)
    : ResultWindow(design_of(kind).name, design_of(kind).caption, design_of(kind).width, design_of(kind).height,
                   result_windows_state().*design_of(kind).record),
      kind_(kind) {
  // Replaces any earlier entry of the same kind, so instance finds this window from now on.
  open_windows[kind] = this;
  const Design& d = design_of(kind);
  auto* option1 = new QRadioButton(this);
  option1->setObjectName("Option1");
  place_twips(option1, d.option_left, d.option_top, 255, 255);
  QFont box_font("Liberation Sans");
  box_font.setPointSizeF(8.25);
  QFont heading_font = box_font;
  heading_font.setBold(true);
  apply_placement_record();
  const std::vector<GuidelineColumn>& table = d.table();
  // One list of boxes per column; designs gives a ColumnPlace for each table column (2, 2 and 3).
  cells_.resize(table.size());
  for (std::size_t c = 0; c < table.size(); ++c) {
    const ColumnPlace& place = d.columns[c];
    auto* heading = new QPushButton(table[c].heading, this);
    heading->setObjectName("Command" + QString::number(c + 1));
    heading->setFont(heading_font);
    place_twips(heading, place.left, 120, place.heading_width, d.heading_height);
    // A heading does nothing but move the focus to the radio button.
    connect(heading, &QPushButton::clicked, option1, [option1] { option1->setFocus(); });
    for (std::size_t r = 0; r < table[c].rows.size(); ++r) {
      QWidget* box = nullptr;
      if (place.multi_line) {
        auto* t = new QPlainTextEdit(this);
        t->setReadOnly(true);
        // Small margins and no scroll bars, so the box's design size holds its lines.
        t->document()->setDocumentMargin(1);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setPlainText(table[c].rows[r]);
        box = t;
      } else {
        auto* t = new QLineEdit(this);
        t->setReadOnly(true);
        t->setAlignment(table[c].centred ? Qt::AlignCenter : Qt::AlignLeft);
        t->setText(table[c].rows[r]);
        box = t;
      }
      box->setObjectName("Text" + QString::number(c + 1) + "_" + QString::number(r));
      box->setFont(box_font);
      // Row r starts row_top + r * row_step down, e.g. row 2 of view_PPSQM at 720 + 2 * 600 = 1920
      // twips.
      place_twips(box, place.left, d.row_top + d.row_step * static_cast<double>(r), place.box_width, d.row_height);
      cells_[c].push_back(box);
    }
  }
  // view_CAT is held only while it is marked open; view_AI is held whenever it exists.
  if (result_windows_state().cat_is_open)
    if (view_CAT* cat = view_CAT::instance()) hold_disabled(*cat, *this);
  if (view_AI* ai = view_AI::instance()) hold_disabled(*ai, *this);
}

GuidelineWindow* GuidelineWindow::instance(Guideline kind) {
  // operator[] adds a null entry for a kind not opened yet, which also gives nullptr.
  const QPointer<GuidelineWindow>& w = open_windows[kind];
  return w && !w->is_unloaded() ? w.data() : nullptr;
}

QWidget* GuidelineWindow::cell(int column, int row) const {
  // A column or row outside the table gives nullptr, and cell_text then gives an empty string.
  if (column < 0 || column >= static_cast<int>(cells_.size())) return nullptr;
  if (row < 0 || row >= static_cast<int>(cells_[column].size())) return nullptr;
  return cells_[column][row];
}

QString GuidelineWindow::cell_text(int column, int row) const {
  QWidget* w = cell(column, row);
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  if (auto* text = qobject_cast<QPlainTextEdit*>(w)) return text->toPlainText();
  return {};
}

const QWidget* GuidelineWindow::opener() const { return view_AI::instance(); }

// Mirrors the constructor's holds: view_CAT is only released, while view_AI is released and, when
// enabled, also activated and focused.
void GuidelineWindow::unload() {
  if (result_windows_state().cat_is_open)
    if (view_CAT* cat = view_CAT::instance()) release_hold(*cat, this);
  if (view_AI* ai = view_AI::instance()) release_hold_and_focus(*ai, this);
}

void show_guideline(Guideline kind) {
  // One window per kind: an open one is raised rather than built again.
  if (GuidelineWindow* w = GuidelineWindow::instance(kind)) {
    w->raise();
    return;
  }
  (new GuidelineWindow(kind))->show();
}
