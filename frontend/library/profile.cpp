#include "library/profile.h"

#include <QLabel>
#include <QProgressBar>

#include "library/library_kinds.h"
#include "library/profile_file.h"
#include "units/input_helpers.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "widgets/control_events.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "widgets/typed_text.h"
#include "widgets/twips.h"

using namespace library;

namespace {

// Instruction label index and caption words by profile kind.
struct ProfileWords {
  QString kind;
  int label;
  QString start;
  QString after_load;
  QString after_save_as;
};

const std::array<ProfileWords, 4> words = {{
    {"e", 0, "You may edit the Equipment/Appliance Profile for each Solar HR by changing ",
     "Equipment Profile ", "Equipment "},
    {"l", 1, "You may edit the ligthing usage for each Solar HR by changing ", "ligthing Profile ",
     "ligthing "},
    {"o", 2, "You may edit the Occupancy Profile for each Solar HR by changing ", "Occupancy Profile ",
     "Occupancy "},
    {"v", 3, "You may edit the Ventilation Rate for each Solar HR by changing ", "Ventilation Profile ",
     "Ventilation "},
}};

const ProfileWords* words_of(const QString& kind) {
  for (const ProfileWords& w : words)
    if (w.kind == kind) return &w;
  return nullptr;
}

// The instruction is wider than the window: it wraps onto a second line, and all
// below it moves down by that line.
constexpr double second_line = 255;

}  // namespace

profile::profile(const LibraryHost& host) : LibraryEditor(host) {
  setObjectName("profile");
  setFixedSize(px(7200), px(5400 + second_line));
  for (const ProfileWords& w : words) {
    auto* label = new QLabel(w.start + "\"" + " % of Total " + "\"" + " in the table below.", this);
    label->setObjectName("Label1_" + QString::number(w.label));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place_twips(label, 120, 120, 6960, 255 + second_line);
    label->hide();
    Label1[w.label] = label;
  }
  for (int panel = 0; panel < 2; ++panel) {
    const double left = 360 + panel * 3480;
    auto* solar = new QLabel("Solar Time", this);
    solar->setObjectName("Label3_" + QString::number(panel * 2));
    place_twips(solar, left, 480 + second_line, 1200, 255);
    auto* percent = new QLabel("% of Total", this);
    percent->setObjectName("Label3_" + QString::number(panel * 2 + 1));
    place_twips(percent, left + 1440, 480 + second_line, 1200, 255);
  }
  for (int i = 0; i < 24; ++i) {
    const double left = 360 + (i / 12) * 3480;
    const double top = 780 + second_line + (i % 12) * 330;
    auto* hour = new QLabel(QString::number(i + 1), this);
    hour->setObjectName("Label2_" + QString::number(i));
    place_twips(hour, left, top + 30, 1200, 255);
    auto* box = new TextBox(this);
    box->setObjectName("Text1_" + QString::number(i));
    set_tag(box, "1,0,0,0,0");
    box->setText("0");
    place_twips(box, left + 1440, top, 1200, 300);
    Text1[i] = box;
    attach_box(i);
  }
  place_buttons(4800 + second_line, 360, 2400);
}

void profile::attach_box(int i) {
  TextBox* box = Text1[i];
  connect(box, &TextBox::changed, this, [this] { mark_changed(); });
  // A number the user types, pastes or drops is the one saved, whatever it equals.
  connect(box, &QLineEdit::textEdited, this, [this, i] { loaded_[i].reset(); });
  ControlEvents e;
  e.got_focus = [this, i, box] {
    loaded_at_focus_ = loaded_[i];
    select_all_on_focus(box);
  };
  e.key_press = [this, i, box](int& key) {
    const auto restore = [this, i, box] {
      box->setText(shared_state().saved_focus_text);
      loaded_[i] = loaded_at_focus_;
      select_all_on_focus(box);
    };
    if (!value_box_key_press(box, key, restore)) return;
    const TypedText& field = typed_text(box);
    // A pasted text goes in whole or not at all: one that typing would cap is refused.
    // Typed, the number grows with each digit and drops only where the point goes in,
    // so the text the paste meets, the text before its point and the text it leaves decide.
    if (field.pasted()) {
      if (key == 0) return;
      const bool before_decides = field.first_of_paste() || key == '.';
      if ((before_decides && shown_number(field.text()) > 100) ||
          (field.still_to_come() == 0 && shown_number(field.text_with(QChar(key))) > 100))
        key = 0;
      return;
    }
    // A percentage: a box already above 100 is capped and the key dropped.
    if (shown_number(field.text()) > 100) {
      box->setText("100");
      key = 0;
    }
  };
  e.key_up = [box](int& key, int) {
    if (shown_number(box->text()) > 100) {
      box->setText("100");
      key = 0;
    }
  };
  e.lost_focus = [this, i, box] {
    QString t = restore_blank_input(box->text(), tag(box));
    // Emptied: the box as it was at focus.
    if (t != box->text()) loaded_[i] = loaded_at_focus_;
    if (t.isEmpty()) t = "0";
    // The file keeps whole percentages: the box shows the one a save writes.
    t = profile_percent_shown(t);
    if (t != box->text()) box->setText(t);
  };
  attach_events(box, e);
}

int profile::hand_back_kind() const { return kind_of_profile(kind_); }

QString profile::caption_after_load() const {
  const ProfileWords* w = words_of(kind_);
  return (w ? w->after_load : QString()) + "(" + file_path() + ")";
}

QString profile::caption_after_save_as() const {
  const ProfileWords* w = words_of(kind_);
  return (w ? w->after_save_as : QString()) + "(" + file_path() + ")";
}

void profile::before_load() {
  ProgressBar1->setValue(0);
  kind_ = shared_state().profile_kind;
  if (const ProfileWords* w = words_of(kind_)) Label1[w->label]->show();
}

bool profile::load_data(const QStringList& lines) {
  const auto file = parse_profile_file(lines);
  if (!file) return false;
  // Shown as a whole percentage of at most 100, as an edited box holds it; a box left
  // unedited keeps the file's percentage.
  loaded_ = loaded_percents(*file);
  for (int i = 0; i < 24; ++i) Text1[i]->setText(profile_percent_shown(file->percent[i]));
  return true;
}

bool profile::reads_back(const QStringList& lines) const { return parse_profile_file(lines).has_value(); }

QStringList profile::body_lines() {
  QStringList out;
  for (int h = 1; h <= 24; ++h) {
    out << profile_hour_line(h, Text1[h - 1]->text(), loaded_[h - 1]);
    ProgressBar1->setValue(h * 100 / 24);
  }
  return out;
}

void profile::after_close() { shared_state().profile_kind.clear(); }

void profile::prepare_file_dialog() { shared_state().profile_kind = kind_; }
