/*
 * Editor for external shading device files. It has four type options, twelve
 * characteristic-distance boxes (T1 to R3) and height and width boxes 13 and 14. The load step
 * resets the boxes, labels them in the length unit, converts the file's metres and records what
 * each box shows in loaded_. Choosing a type enables only the boxes that the type's layout names
 * and shows that type's sketch. Saving requires a type. body_lines passes the box texts, the
 * writer factor and loaded_ on, and an edit to a box clears that box's loaded_ entry.
 */
#include "library/shade.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "library/editor_numbers.h"
#include "library/shade_sketch.h"
#include "library/shading_file.h"
#include "platform/services.h"
#include "units/input_helpers.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "units/unit_factors.h"
#include "units/value_tag.h"
#include "widgets/control_events.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

using namespace library;

namespace {

// Entry 0 is empty, so captions are indexed by box number 1 to 12, like Text1, Label1 and UpDown1.
const std::array<const char*, 13> distance_captions = {"",   "T1", "T2", "T3", "B1", "B2", "B3",
                                                        "L1", "L2", "L3", "R1", "R2", "R3"};
const std::array<const char*, 4> type_captions = {"Overhang", "Overhang + Fins", "Recessed", "Generic"};

}  // namespace

shade::shade(const LibraryHost& host) : LibraryEditor(host) {
  setObjectName("shade");
  build_controls();
}

void shade::build_controls() {
  setFixedSize(px(9600), px(6600));
  Frame3 = new QGroupBox("Window Dimensions", this);
  Frame3->setObjectName("Frame3");
  place_twips(Frame3, 120, 120, 4200, 1080);
  Label2 = new QLabel("Height", Frame3);
  Label2->setObjectName("Label2");
  place_twips(Label2, 120, 360, 1300, 255);
  Label3 = new QLabel(" Width", Frame3);
  Label3->setObjectName("Label3");
  place_twips(Label3, 120, 720, 1300, 255);

  Frame2 = new QGroupBox("Type", this);
  Frame2->setObjectName("Frame2");
  place_twips(Frame2, 120, 1320, 4200, 1320);
  for (int i = 0; i < 4; ++i) {
    auto* option = new QRadioButton(type_captions[i], Frame2);
    option->setObjectName("Option1_" + QString::number(i));
    place_twips(option, 240, 300 + i * 240, 3000, 240);
    connect(option, &QRadioButton::clicked, this, [this, i] { choose_type(i); });
    ControlEvents keys;
    keys.key_press = [this](int& key) {
      if (key == key_escape) {
        key = 0;
        close();
      }
    };
    attach_events(option, keys);
    Option1[i] = option;
  }

  Frame1 = new QGroupBox("Characterristic Dimension", this);
  Frame1->setObjectName("Frame1");
  place_twips(Frame1, 120, 2760, 4200, 2880);
  for (int i = 1; i <= 12; ++i) {
    const int column = (i >= 4 && i <= 6) || i >= 10 ? 1 : 0;
    const int line = i <= 6 ? (i - 1) % 3 : 3 + (i - 7) % 3;
    const double left = 120 + column * 2040, top = 300 + line * 420;
    auto* label = new QLabel(distance_captions[i], Frame1);
    label->setObjectName("Label1_" + QString::number(i));
    place_twips(label, left, top + 30, 840, 255);
    auto* box = new TextBox(Frame1);
    box->setObjectName("Text1_" + QString::number(i));
    place_twips(box, left + 860, top, 840, 300);
    auto* spin = new QScrollBar(Qt::Vertical, Frame1);
    spin->setObjectName("UpDown1_" + QString::number(i));
    // A range of 0 to 0 leaves the scroll bars no value to step to.
    spin->setRange(0, 0);
    place_twips(spin, left + 1700, top, 240, 300);
    Label1[i] = label;
    Text1[i] = box;
    UpDown1[i] = spin;
  }
  // Box 13 is the height and box 14 the width; both sit in the window-dimensions frame.
  for (int i : {13, 14}) {
    auto* box = new TextBox(Frame3);
    box->setObjectName("Text1_" + QString::number(i));
    place_twips(box, 1500, i == 13 ? 330 : 690, 1200, 300);
    Text1[i] = box;
  }
  for (int i = 1; i <= 14; ++i) {
    set_tag(Text1[i], "1,0,0,0,0");
    Text1[i]->setText("0");
    attach_box(i);
  }

  Picture2 = new ShadeSketch(-1, this);
  Picture2->setObjectName("Picture2");
  place_twips(Picture2, 4440, 120, 5040, 2760);
  // Image1[i] belongs to type i, and choose_type shows only the chosen one.
  for (int i = 0; i < 4; ++i) {
    Image1[i] = new ShadeSketch(i, this);
    Image1[i]->setObjectName("Image1_" + QString::number(i));
    place_twips(Image1[i], 4440, 3000, 5040, 2640);
    Image1[i]->hide();
  }
  place_buttons(5880, 120, 3600);

  // Height, width, the options, then T1 T2 T3 B1 B2 L1 L2 L3 B3 R1 R2 R3.
  QList<QWidget*> order{Text1[13], Text1[14]};
  for (QRadioButton* o : Option1) order << o;
  for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 6, 10, 11, 12}) order << Text1[i];
  order << Command3 << Command2 << Command1;
  // Chains each control to the next, giving the order described above.
  for (qsizetype k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

void shade::attach_box(int i) {
  TextBox* box = Text1[i];
  connect(box, &TextBox::changed, this, [this] { mark_changed(); });
  // A number the user types, pastes or drops is the one saved, whatever it equals.
  connect(box, &QLineEdit::textEdited, this, [this, i] { loaded_[i].reset(); });
  ControlEvents e;
  e.got_focus = [this, i, box] {
    loaded_at_focus_ = loaded_[i];
    select_all_on_focus(box);
  };
  e.key_press = [this, box](int& key) { value_box_key_press(box, key, [this] { close(); }); };
  e.lost_focus = [this, i, box] {
    QString t = restore_blank_input(box->text(), tag(box));
    // An emptied box takes the text it had at focus, or "0" when that text was empty or "0".
    if (t.isEmpty()) {
      const QString saved = shared_state().saved_focus_text;
      t = saved.isEmpty() || saved == "0" ? "0" : saved;
    }
    if (t != box->text()) {
      // Emptied: the box as it was at focus.
      loaded_[i] = loaded_at_focus_;
      box->setText(t);
    }
    // The file keeps the length in metres.
    const QString place = i <= 12 ? Frame1->title() + ", " + distance_captions[i]
                                  : Frame3->title() + ", " + (i == 13 ? "Height" : "Width");
    // Checked in metres, which the file keeps, and in feet, which I-P shows.
    const double to_metres = shading_writer_factor(length_setting());
    if (!editor_number_kept(box, place, {to_metres, to_metres / m_per_ft})) loaded_[i] = loaded_at_focus_;
  };
  attach_events(box, e);
}

void shade::enable_frame(bool flag) {
  for (int i = 1; i <= 12; ++i) {
    Label1[i]->setEnabled(flag);
    Text1[i]->setEnabled(flag);
    UpDown1[i]->setEnabled(flag);
  }
  Frame1->setEnabled(flag);
}

void shade::enable_box(int index, bool flag) {
  Text1[index]->setEnabled(flag);
  Label1[index]->setEnabled(flag);
}

void shade::choose_type(int index) {
  mark_changed();
  // All twelve boxes and their spinners go off while the frame stays on. For the non-generic
  // types, enable_box then turns on only the layout's boxes and their labels; their spinners stay
  // disabled.
  enable_frame(false);
  Frame1->setEnabled(true);
  // Type 3 is Generic, which enables all twelve boxes together with their spinners.
  if (index == 3) {
    enable_frame(true);
  } else {
    const ShadingLayout& layout = shading_layout(index);
    for (const auto& line : layout)
      for (int box : line)
        if (box != 0) enable_box(box, true);
  }
  for (QWidget* image : Image1) image->hide();
  Image1[index]->show();
}

int shade::selected_type() const {
  for (int i = 0; i < 4; ++i)
    if (Option1[i]->isChecked()) return i;
  // When no option is checked the result is no_shading_type, which can_save refuses.
  return no_shading_type;
}

std::optional<UnitSystem> shade::length_setting() const {
  // Without a form window the lengths are taken as SI. Otherwise the form's length setting is
  // used, and it may be empty.
  return host_.window() ? unit_setting(host_.unit_settings(), ue_length) : std::optional(UnitSystem::si);
}

QString shade::caption_after_load() const {
  return "External Shading Devices (" + file_path() + ")";
}

QString shade::caption_after_save_as() const {
  return "External Shading Devices  (" + file_path() + ")";
}

void shade::before_load() {
  enable_frame(false);
  // Only boxes 1 to 12 are reset. Height and width keep their text, and every loaded_ entry is
  // cleared.
  for (int i = 1; i <= 12; ++i) Text1[i]->setText("0.00");
  loaded_ = {};
}

bool shade::load_data(const QStringList& lines) {
  // The I-P setting gives " (ft.)"; any other setting, an empty one included, gives " (m.)".
  const QString unit = length_setting() == UnitSystem::ip ? " (ft.)" : " (m.)";
  for (int i = 1; i <= 12; ++i) Label1[i]->setText(distance_captions[i] + unit);
  Label2->setText("Height" + unit);
  Label3->setText(" Width" + unit);

  const auto file = parse_shading_file(lines);
  if (!file) return false;
  const double factor = shading_reader_factor(length_setting());
  for (int i = 1; i <= 14; ++i)
    if (file->metres[i]) {
      // Two decimals: a converted value of 1.5 shows as "1.50".
      Text1[i]->setText(format_number(*file->metres[i] * factor, "###0.00"));
      // The text is read back from the box, so the pair holds exactly what the box shows along
      // with the file's metres.
      loaded_[i] = LoadedNumber{Text1[i]->text(), *file->metres[i]};
    }
  if (file->type != no_shading_type) {
    // Setting the option in code does not emit clicked, so choose_type is called directly to
    // enable the boxes and show the sketch.
    choose_type(file->type);
    Option1[file->type]->setChecked(true);
  }
  return true;
}

bool shade::reads_back(const QStringList& lines) const { return parse_shading_file(lines).has_value(); }

bool shade::can_save() {
  if (selected_type() != no_shading_type) return true;
  // Without a type the file would hold no device for the calculation to read.
  services().message_box("Please choose the type of the shading device before saving.", MsgIcon::Exclamation);
  return false;
}

QStringList shade::body_lines() {
  std::array<QString, 15> boxes;
  // Entry 0 stays empty, which keeps box numbers as indices.
  for (int i = 1; i <= 14; ++i) boxes[i] = Text1[i]->text();
  ProgressBar1->setValue(20);
  const QStringList lines =
      shading_body_lines(selected_type(), boxes, shading_writer_factor(length_setting()), loaded_);
  for (int v : {40, 60, 80, 100}) ProgressBar1->setValue(v);
  return lines;
}
