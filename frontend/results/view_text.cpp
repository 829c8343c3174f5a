/*
 * Builds the results summary window and fills it once. The window holds 44 read-only pairs of
 * caption and value boxes in three columns, seven group buttons, five outline frames and a small
 * radio button that takes focus away from the boxes. The constructor records itself as the open
 * window, builds the widgets, attaches the reactions that are defined with the interaction code,
 * and then runs form_load. form_load restores the saved placement and, only when the summary file
 * is found, fills the values from figures computed from the main form's inputs. It then holds the
 * main form disabled until unload releases it. All geometry is given in twips and converted by
 * place_twips.
 */
#include "results/view_text.h"

#include <QFont>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include "platform/window_holds.h"
#include "platform/services.h"
#include "platform/text_files.h"
#include "results/printable_file.h"
#include "results/summary_values.h"
#include "units/shared_state.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"
#include "units/exchanged_files.h"

namespace {

// One table row: the caption box's object name, its caption, its column (1 to 3) and its line in
// that column; line n sits at top 480 + 360 * n twips.
struct RowDesign {
  const char* box;
  const char* caption;
  int column;
  int line;
};

const RowDesign rows[44] = {
    {"Text1", "  Total Cooling Load (Btu/h)", 1, 0}, {"Text2", "  Sensible Heat Ratio", 1, 1},
    {"Text3", "  Peak HR", 1, 2}, {"Text4", "  Total Btu/h/sq.m.", 1, 4},
    {"Text5", "  External Btu/h/sq.m.", 1, 5}, {"Text6", "  Internal Btu/h/sq.m.", 1, 6},
    {"Text7", "  Outdoor Btu/h/sq.m.", 1, 7}, {"Text8", "  Losses & Safety Btu/h/sq.m.", 1, 8},
    {"Text9", "  Supply Air (cfm)  ", 1, 10}, {"Text10", "  cfm/Ton", 1, 11},
    {"Text11", "  cfm/sq.ft.", 1, 12}, {"Text12", "  Room Filename", 1, 14},
    {"Text13", "  Type of Area", 1, 15}, {"Text26", "  Roof", 2, 0}, {"Text25", "  Walls ", 2, 1},
    {"Text24", "  Glass", 2, 2}, {"Text23", "  Partitions", 2, 3}, {"Text22", "  Ceilings", 2, 4},
    {"Text21", "  Floors", 2, 5}, {"Text20", "  Solar", 2, 6}, {"Text19", "  Lights", 2, 7},
    {"Text18", "  People-Sensible", 2, 8}, {"Text17", "  People-Latent", 2, 9},
    {"Text16", "  Appliance-Sensible", 2, 10}, {"Text15", "  Appliance-Latent", 2, 11},
    {"Text14", "  FCU/AHU Fan Motor", 2, 12}, {"Text27", "  Outdoor Air-Sensible", 2, 13},
    {"Text28", "  Outdoor Air-Latent", 2, 14}, {"Text29", "  Duct Losses", 2, 15},
    {"Text42", "  Total Conduction Heat Gain", 3, 0}, {"Text41", "  Total Solar Heat Gain", 3, 1},
    {"Text40", "  Total Internal Heat Gain", 3, 2}, {"Text39", "  Total Outdoor Air Load", 3, 3},
    {"Text38", "  Total Duct Loss & Safety", 3, 4}, {"Text36", "  Latitude (Degree-N)", 3, 6},
    {"Text35", "  DB Range (F)", 3, 7}, {"Text34", "  Outside DB (F)", 3, 8},
    {"Text33", "  Outside WB (F)", 3, 9}, {"Text32", "  Inside DB (F)", 3, 10},
    {"Text31", "  Inside RH (%)", 3, 11}, {"Text30", "  Floor Area (sq.m.)", 3, 12},
    {"Text43", "  Height (m.)", 3, 13}, {"Text44", "  No. of People", 3, 14},
    {"Text45", "  Ventilation Rate (cfm)", 3, 15}};

// A group button: object name, caption and twips geometry; "&&" in a caption shows one "&", since
// a single one would mark a mnemonic on a QPushButton.
struct GroupDesign {
  const char* name;
  const char* caption;
  double left, top, width, height;
};

const GroupDesign groups[7] = {
    {"Command3", "Total Cooling Load && Peak Hour", 135, 135, 3705, 345},
    {"Command7", "Check Figure", 135, 480 + 360 * 3, 3705, 375},
    {"Command8", "Supply Air", 135, 480 + 360 * 9, 3705, 375},
    {"Command9", "Input Filename && Type of Area", 135, 480 + 360 * 13, 3705, 375},
    {"Command5", "Load Component in Btu/h", 3840, 135, 3485, 345},
    {"Command6", "Total Load Component in Btu/h", 7320, 135, 3845, 345},
    {"Command10", "Important Input Parameters", 7320, 480 + 360 * 5, 3835, 375}};

// Outlines around the table, columns 1 and 2, and column 3's two groups (twips: left,
// top, width, height). Each line lies in the free pixel beside the boxes it frames.
struct OutlineDesign {
  double left, top, width, height;
};
const OutlineDesign outlines[5] = {
    {60, 75, 11160, 6240}, {105, 120, 3735, 6150}, {3825, 120, 3495, 6150},
    {7305, 120, 3855, 2175}, {7305, 2280, 3855, 3990}};

// Indexed by column - 1, as are caption_width and value_left.
const double caption_left[3] = {120, 3840, 7320};
const double caption_width[3] = {2295, 2055, 2415};
// Every value box is 1425 twips wide, so column 1's values span 2400 to 3825 twips.
const double value_left[3] = {2400, 5880, 9720};

// A QPointer clears itself when the window is destroyed, so instance() never returns a deleted
// window.
QPointer<view_text> open_window;

}  // namespace


// Client size 11280 x 6360 twips; the shared text_window_pos record carries the placement between
// openings. build must run before attach_reactions, which connects the widgets it creates, and
// form_load runs last because it fills those boxes.
view_text::view_text(QWidget* main_form)
    : ResultWindow("view_text", "Summary of Cooling Load Calculations", 11280, 6360,
                   result_windows_state().text_window_pos),
      main_form_(main_form) {
  open_window = this;
  build();
  attach_reactions();
  form_load();
}

// Null both when no window exists and when the open one has already been unloaded.
view_text* view_text::instance() { return open_window && !open_window->is_unloaded() ? open_window.data() : nullptr; }

// Out-of-range rows give nullptr, which the highlighting methods rely on to do nothing.
TextBox* view_text::caption_box(int row) const { return row >= 0 && row < 44 ? captions_[row] : nullptr; }
TextBox* view_text::value_box(int row) const { return row >= 0 && row < 44 ? values_[row] : nullptr; }

void view_text::build() {
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(grey);
  setAutoFillBackground(true);
  QFont box_font("Liberation Sans");
  box_font.setPointSizeF(8.25);
  QFont button_font = box_font;
  button_font.setBold(true);
  for (int i = 0; i < 44; ++i) {
    const RowDesign& r = rows[i];
    const double top = 480 + 360 * r.line;
    auto* caption = new TextBox(this);
    caption->setObjectName(r.box);
    caption->setReadOnly(true);
    caption->setFont(box_font);
    caption->setText(r.caption);
    place_twips(caption, caption_left[r.column - 1], top, caption_width[r.column - 1], 375);
    captions_[i] = caption;
    auto* value = new TextBox(this);
    // Value boxes are named by row index ("Text100_0" to "Text100_43"), not after their caption
    // boxes.
    value->setObjectName("Text100_" + QString::number(i));
    value->setReadOnly(true);
    value->setFont(box_font);
    value->setText(" ");
    value->setAlignment(Qt::AlignRight);
    // Rows 12, 28 and 43 are the bottom line (15) of each column; these boxes are 10 twips shorter
    // than the others.
    const bool short_box = i == 12 || i == 28 || i == 43;
    place_twips(value, value_left[r.column - 1], top, 1425, short_box ? 365 : 375);
    values_[i] = value;
  }
  // Created after the boxes, so the buttons stack above them.
  for (int g = 0; g < 7; ++g) {
    auto* b = new QPushButton(QString(groups[g].caption), this);
    b->setObjectName(groups[g].name);
    b->setFont(button_font);
    place_twips(b, groups[g].left, groups[g].top, groups[g].width, groups[g].height);
    groups_[g] = b;
  }
  // Drawn over the boxes so that every line shows; the pointer passes through them.
  for (int k = 0; k < 5; ++k) {
    auto* outline = new QFrame(this);
    outline->setObjectName("Shape" + QString::number(k + 1));
    outline->setFrameStyle(QFrame::Box | QFrame::Plain);
    outline->setLineWidth(1);
    QPalette ink = outline->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    outline->setPalette(ink);
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline->setFocusPolicy(Qt::NoFocus);
    place_twips(outline, outlines[k].left, outlines[k].top, outlines[k].width, outlines[k].height);
  }
  option1_ = new QRadioButton(this);
  option1_->setObjectName("Option1");
  place_twips(option1_, 10920, 6000, 255, 255);
  option1_->lower();  // the focus holder lies under the value box it shares room with
  // Gives every caption box the label colour.
  clear_color_caption();
  for (TextBox* v : values_) {
    QPalette p = v->palette();
    p.setColor(QPalette::Base, Qt::white);
    v->setPalette(p);
  }
}

void view_text::form_load() {
  // The placement is applied before the file check, so the window is placed even when there is
  // nothing to fill.
  apply_placement_record();
  if (!summary_file_found()) return;
  load_data();
  // Keeps the main form disabled while this window is open; unload releases the hold.
  if (main_form_) hold_disabled(*main_form_, *this);
}

void view_text::load_data() {
  if (!main_form_) return;
  SummaryInputs in;
  QString error;
  // Reads the main form's inputs, including the summary file's lines in in.viewtxt.
  gather_summary_inputs(*main_form_, in, error);
  const SummaryFigures f = summary_figures(in);
  for (int i = 0; i < 44; ++i) {
    // Only rows with a figure are overwritten; the others keep the " " set in build.
    if (f.values[i]) values_[i]->set_text(*f.values[i]);
    // captions maps a row index to a replacement caption for that row.
    auto c = f.captions.find(i);
    if (c != f.captions.end()) captions_[i]->setText(c->second);
  }
  if (f.command5) groups_[4]->setText(*f.command5);
  if (f.command6) groups_[5]->setText(*f.command6);
  // A short summary file still shows the figures that were computed, and the user is also told the
  // file could not be read completely.
  if (in.viewtxt.size() < summary_lines)
    services().message_box("KVZ-LD1 cannot read the Summary of Calculation file completely.\r"
                           "Please try to run again. If problem still persist, please contact Aj-Vex");
}

void view_text::unload() {
  if (main_form_) release_hold_and_focus(*main_form_, this);
}

// Opens or shows the summary through the shared result-window helper.
void show_summary(QWidget& main_window) { show_result_window<view_text>(main_window); }
