/*
 * Builds the category examples window: a list of the names in the selected group of the ai6 file
 * and a box that shows the group number, both read once when the window is made. The window marks
 * itself open in the shared result state and clears that mark on unload. Its first place is worked
 * out against the benchmark window.
 */
#include "results/view_cat.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "platform/text_files.h"
#include "platform/window_holds.h"
#include "results/benchmark_data.h"
#include "results/view_ai.h"
#include "units/shared_state.h"
#include "widgets/screen_place.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

namespace {
QPointer<view_CAT> open_window;
}

view_CAT::view_CAT()
    : ResultWindow("view_CAT", "Example of Applicattions", 4230, 7125, result_windows_state().cat_window_pos) {
  open_window = this;
  result_windows_state().cat_is_open = true;
  list2_ = new QListWidget(this);
  list2_->setObjectName("List2");
  QFont list_font("Liberation Sans");
  list_font.setPointSize(12);
  list_font.setBold(true);
  list2_->setFont(list_font);
  // A name wider than the list wraps onto further lines of its row, and a little room
  // between rows keeps a wrapped name together: every name reads whole.
  list2_->setWordWrap(true);
  list2_->setSpacing(1);
  list2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  place_twips(list2_, 120, 120, 3975, 6360);
  QFont small("Liberation Sans");
  small.setPointSizeF(8.25);
  small.setBold(true);
  auto* caption = new QPushButton("Standard Sizing Step", this);
  caption->setObjectName("Command1");
  caption->setFont(small);
  place_twips(caption, 120, 6600, 2535, 375);
  text1_ = new TextBox(this);
  text1_->setObjectName("Text1");
  text1_->setReadOnly(true);
  text1_->setFont(small);
  place_twips(text1_, 2880, 6600, 975, 375);
  apply_placement_record();
  load_data();
}

view_CAT* view_CAT::instance() { return open_window && !open_window->is_unloaded() ? open_window.data() : nullptr; }

const QWidget* view_CAT::opener() const { return view_AI::instance(); }

QRect view_CAT::first_place() const {
  // Directly left of the benchmark window (its right edge on the benchmark window's
  // left edge), centred vertically on the screen.
  const QRect screen = screen_of(opener());
  const view_AI* ai = view_AI::instance();
  // With no benchmark window, the right edge lands on the screen's horizontal centre; the outer
  // size is subtracted so the frames meet edge to edge.
  const int left = (ai ? ai->x() : screen.x() + screen.width() / 2) - outer_size(*this, ai).width();
  return {left, screen.y() + (screen.height() - design_size().height()) / 2, design_size().width(),
          design_size().height()};
}

void view_CAT::load_data() {
  // The group is whichever row the benchmark window stored last.
  const int group = result_windows_state().selected_category;
  text1_->setText(QString::number(group));
  list2_->clear();
  const QStringList ai6 =
      read_text_lines(resolve_in_folder(shared_state().system_folder(), "kvz-ld1.ai6"));
  list2_->addItems(group_members(ai6, group));
}

void view_CAT::unload() { result_windows_state().cat_is_open = false; }

void show_categories(QWidget* benchmark) {
  view_CAT* w = view_CAT::instance();
  if (!w) {
    w = new view_CAT;
    w->show();
  }
  // Runs also when the window was already open, so the benchmark window's hold is released either
  // way.
  if (benchmark) release_hold_and_focus(*benchmark, nullptr);
}
