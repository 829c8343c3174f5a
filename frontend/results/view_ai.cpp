/*
 * Builds the benchmark window: fourteen heading buttons and a 14-by-9 grid of read-only cells,
 * filled from the benchmark records with the zone's own group in bold. Every cell is watched by
 * the window's event filter. The filter highlights the row under the mouse and stores the chosen
 * row in the shared result state, and on release it opens the category window. While the window is
 * open it holds the main form disabled, and closing releases that hold and closes the category
 * window.
 */
#include "results/view_ai.h"

#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/window_holds.h"
#include "platform/services.h"
#include "platform/text_files.h"
#include "results/benchmark_data.h"
#include "results/guideline_windows.h"
#include "results/result_colours.h"
#include "results/view_cat.h"
#include "units/shared_state.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

namespace {

// Tracks the one open window; QPointer turns null once the window is deleted on close.
QPointer<view_AI> open_window;

// Heading button index of record line 0 to 13.
const int heading_index[14] = {0, 3, 9, 8, 7, 6, 5, 1, 2, 13, 12, 11, 10, 4};
// Left edges of the seven columns in twips; record lines j and j+7 share a column, in the upper
// and lower half.
const double column_x[7] = {120, 1680, 3240, 4800, 6360, 7920, 9480};

QFont arial(bool bold) {
  QFont f("Liberation Sans");
  f.setPointSizeF(8.25);
  f.setBold(bold);
  return f;
}

}  // namespace

view_AI::view_AI(QWidget* main_form)
    : ResultWindow("view_AI", "Additional Guideline for Selection of A/C Unit Standard Size", 11190, 9150,
                   result_windows_state().ai_window_pos),
      main_form_(main_form) {
  open_window = this;
  build();
  apply_placement_record();
  // Without the summary file the window stays empty and does not disable the main form.
  if (!summary_file_found()) return;
  load_data();
  if (main_form_) hold_disabled(*main_form_, *this);
}

// A window that is already closing counts as gone, so the toolbar opens a new one instead of
// raising it.
view_AI* view_AI::instance() { return open_window && !open_window->is_unloaded() ? open_window.data() : nullptr; }

TextBox* view_AI::cell(int index) const { return index >= 0 && index < 126 ? cells_[index] : nullptr; }

void view_AI::build() {
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(grey);
  setAutoFillBackground(true);
  close_on_escape(this);
  for (int j = 0; j < 14; ++j) {
    const bool upper = j < 7;
    auto* heading = new QPushButton(benchmark_heading(j), this);
    heading->setObjectName("Command3_" + QString::number(heading_index[j]));
    heading->setFont(arial(true));
    place_twips(heading, column_x[j % 7], upper ? 120 : 4080, 1545, 720);
    close_on_escape(heading);
    connect(heading, &QPushButton::clicked, this, [this] { option1_->setFocus(); });
    for (int r = 1; r <= 9; ++r) {
      auto* c = new TextBox(this);
      const int index = j + 14 * (r - 1);
      c->setObjectName("Text1_" + QString::number(index));
      c->setReadOnly(true);
      c->setFont(arial(false));
      c->setAlignment(Qt::AlignCenter);
      c->setMouseTracking(true);
      place_twips(c, column_x[j % 7], (upper ? 840 : 4800) + 360 * (r - 1), j % 7 == 0 ? 1575 : 1545, 375);
      c->installEventFilter(this);
      cells_[index] = c;
    }
  }
  recolour(0);
  QFont button_font = arial(true);
  const auto button = [&](const char* name, const char* caption, double left, double top, double width) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setFont(button_font);
    place_twips(b, left, top, width, 375);
    return b;
  };
  QPushButton* persons = button("Command2", "Help on Person/Sq.sm", 1200, 8160, 2175);
  QPushButton* lpd = button("Command4", "Help on LPD", 4440, 8160, 2175);
  QPushButton* ppd = button("Command5", "Help on PPD", 7680, 8160, 2175);
  QPushButton* note =
      button("Command6", "Click on Any Row to see the Example of Applications (Based on GOOD Ventilation)", 120,
             8640, 10935);
  connect(persons, &QPushButton::clicked, this, [] { show_guideline(Guideline::persons); });
  connect(lpd, &QPushButton::clicked, this, [] { show_guideline(Guideline::lighting); });
  connect(ppd, &QPushButton::clicked, this, [] { show_guideline(Guideline::plug); });
  connect(note, &QPushButton::clicked, this, [this] { option1_->setFocus(); });
  for (QPushButton* b : {persons, lpd, ppd, note}) ignore_escape(b);
  option1_ = new QRadioButton(this);
  option1_->setObjectName("Option1");
  place_twips(option1_, 10200, 4440, 255, 255);
  option1_->lower();  // the focus holder lies under the heading it shares room with
  close_on_escape(option1_);
}

void view_AI::load_data() {
  const QString folder = shared_state().system_folder();
  // The group from the ai4 file names the 1-based row set in bold.
  const int group = zone_group(read_text_lines(resolve_in_folder(folder, "kvz-ld1.ai4")));
  bool ok = false;
  const QStringList ai3 = read_text_lines(resolve_in_folder(folder, "kvz-ld1.ai3"), &ok);
  const std::vector<QStringList> records = benchmark_records(ai3);
  // Only as many rows as there are records are filled; the rest keep empty cells.
  for (int r = 1; r <= static_cast<int>(records.size()); ++r) {
    for (int j = 0; j < 14; ++j) {
      TextBox* c = cells_[j + 14 * (r - 1)];
      if (r == group) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
      }
      c->setText(benchmark_cell_text(j, records[r - 1][j]));
    }
  }
  if (records.empty())
    services().message_box("KVZ-LD1 cannot find the benchmark results of the last calculation.\r"
                           "Please try to run again. If problem still persist, please contact Aj-Vex");
}

void view_AI::recolour(int row) {
  for (int i = 0; i < 126; ++i) {
    const int line = i % 14;
    set_back_colour(cells_[i], line == 0 || line == 7 ? label_colour : value_colour);
  }
  // A row of 0, or any row outside 1 to 9, only resets the colours.
  if (row < 1 || row > 9) return;
  for (int j = 0; j < 14; ++j) set_back_colour(cells_[j + 14 * (row - 1)], highlight_colour);
}

bool view_AI::eventFilter(QObject* watched, QEvent* event) {
  // Only cells whose index maps to a row above zero are handled here; every event still goes on to
  // the Esc handling.
  const int index = static_cast<int>(std::find(cells_.begin(), cells_.end(), watched) - cells_.begin());
  const int row = benchmark_row_of(index);
  if (row > 0) {
    switch (event->type()) {
      case QEvent::MouseMove:
        recolour(row);
        break;
      case QEvent::FocusIn:
        recolour(row);
        result_windows_state().selected_category = row;
        // Passing focus on to the radio button lets the same cell take focus, and select its row,
        // again.
        option1_->setFocus();
        break;
      case QEvent::MouseButtonPress:
        // A click into the window while another one is active gives the cell no focus
        // event before the release: the click selects its row itself.
        recolour(row);
        result_windows_state().selected_category = row;
        break;
      case QEvent::FocusOut:
        // Losing focus paints only this one cell back to the value colour, whatever its column.
        set_back_colour(cells_[index], value_colour);
        break;
      case QEvent::MouseButtonRelease:
        // An open category window is closed first, because it reads its group only when it is
        // made.
        if (view_CAT* cat = view_CAT::instance()) cat->close();
        show_categories(this);
        break;
      default:
        break;
    }
  }
  return ResultWindow::eventFilter(watched, event);
}

void view_AI::unload() {
  result_windows_state().cat_is_open = false;
  if (view_CAT* cat = view_CAT::instance()) cat->close();
  if (main_form_) release_hold_and_focus(*main_form_, this);
}

void show_benchmark(QWidget& main_window) { show_result_window<view_AI>(main_window); }
