/*
 * Builds and runs the U-value editor. Each of its fourteen rows has a construction list (roofs
 * also a ceiling list), a group list or an "N/A" box, and a pair of U-value boxes in SI and I-P.
 * Picking a catalogue construction copies the value from the I-P box's tag into both boxes and
 * locks them, while the user item unlocks them and typing in one box converts into the other.
 * Loading drives the lists through pick, and saving writes one line per row from kept_ip and the
 * list indices. typed_, at_focus_ and loaded_ carry the per-row state that the box events share.
 */
#include "library/u_form.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "library/editor_numbers.h"
#include "library/library_kinds.h"
#include "library/u_catalogue.h"
#include "library/u_value_file.h"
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

QColor row_colour(URowKind kind) {
  switch (kind) {
    case URowKind::roof: return QColor(255, 192, 192);
    case URowKind::wall: return QColor(255, 224, 192);
    case URowKind::glass: return QColor(255, 255, 192);
    case URowKind::partition: return QColor(192, 255, 192);
    case URowKind::ceiling: return QColor(192, 255, 255);
    case URowKind::floor: return QColor(192, 192, 255);
  }
  return Qt::white;
}

void paint(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Button, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QString three_decimals(double v) { return format_number(v, "###0.000"); }

const char* const instruction_lines[] = {
    "Instruction",
    "Please make selections of material of constructions for roofs, walls, window glasses, partitions, ceilings, and floors ",
    "of your zone. After you made a selection, the default value of U value and CLTD group for that construction will",
    "automatically be selected and shown in the relevant text boxes. If you would like to enter all the values yourself,",
    "please select for \"User defined input\" and provide the U value and CLTD Group. Please note that a selection",
    "of U value and CLTD group is actually a very difficult task, if you do not know exactly how to define them, we ",
    "recommend that you use a default set of U and CLTD in the default file (default.uta)."};

// Rows are laid out in twips: row r starts at 2880 + 330 r, so row 13 starts at 7170.
constexpr double row_top = 2880, row_step = 330;

}  // namespace

u_form::u_form(const LibraryHost& host) : LibraryEditor(host) {
  setObjectName("u_form");
  // The height covers the fourteen rows plus 720 twips for the buttons: 2880 + 4620 + 720 = 8220.
  setFixedSize(px(14400), px(row_top + 14 * row_step + 720));
  // body_lines adds 100 before the rows and 100 after each of the 14 rows, reaching 1500.
  ProgressBar1->setRange(0, 1500);

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setReadOnly(true);
  QStringList text;
  for (const char* line : instruction_lines) text << line;
  Text1->setPlainText(text.join('\n'));
  place_twips(Text1, 120, 120, 14160, 1920);

  const std::array<std::pair<QString, std::array<double, 2>>, 6> headings = {{
      {"Name  of  U value", {120, 1500}},
      {"Description of Construction", {1680, 6600}},
      {"U-Value", {8340, 2880}},
      {"SI Unit  W/(sq.m.K)", {8340, 1380}},
      {"I-P Unit  Btu/(h.sq.ft.F)", {9780, 1440}},
      {"CLTD Group", {11280, 3000}},
  }};
  for (int k = 0; k < static_cast<int>(headings.size()); ++k) {
    auto* h = new QLabel(headings[k].first, this);
    h->setObjectName("Heading" + QString::number(k));
    h->setAlignment(Qt::AlignCenter);
    paint(h, QColor(224, 224, 224));
    // The SI and I-P headings sit under the U-Value heading. Every heading ends by 2880 (2100 +
    // 690, 2460 + 390), where the first row starts.
    const double top = (k == 3 || k == 4) ? 2460 : 2100;
    place_twips(h, headings[k].second[0], top, headings[k].second[1], k == 2 ? 330 : (k < 2 || k == 5 ? 690 : 390));
  }
  for (int row = 0; row < u_row_count; ++row) build_row(row, row_top + row * row_step);
  // Keys that reach the window itself close it on Esc only, as its lists and boxes do.
  ControlEvents window;
  window.key_press = [this](int& key) {
    if (key != key_escape) return;
    key = 0;
    close();
  };
  attach_key_preview(this, window);
  place_buttons(row_top + 14 * row_step + 180, 120, 3600);
}

void u_form::build_row(int row, double top) {
  const URowKind kind = u_row_kind(row);
  const QColor colour = row_colour(kind);
  const QString i = "_" + QString::number(row);
  auto* name = new QLabel(u_entry_name(row), this);
  name->setObjectName("Label" + QString::number(row + 2));
  paint(name, colour);
  place_twips(name, 120, top, 1500, 300);

  auto make_list = [&](const QString& n, const QStringList& items, double left, double width) {
    auto* list = new QComboBox(this);
    list->setObjectName(n + i);
    list->addItems(items);
    // Lists start with no selection, so display_value returns early until a construction is
    // picked.
    list->setCurrentIndex(-1);
    paint(list, colour);
    place_twips(list, left, top, width, 300);
    attach_list(row, list);
    return list;
  };
  // Roof rows use Combo1 for the ceiling and Combo2 for the construction, while every other row
  // uses Combo1 for the construction; construction_list follows this split.
  if (kind == URowKind::roof) {
    Combo1[row] = make_list("Combo1", roof_ceiling_list(), 1680, 2400);
    Combo2[row] = make_list("Combo2", u_construction_list(row), 4140, 4140);
  } else {
    Combo1[row] = make_list("Combo1", u_construction_list(row), 1680, 6600);
  }
  auto make_box = [&](const QString& n, double left) {
    auto* box = new TextBox(this);
    box->setObjectName(n + i);
    box->setText("0");
    paint(box, colour);
    place_twips(box, left, top, 1380, 300);
    return box;
  };
  Text2[row] = make_box("Text2", 8340);
  Text3[row] = make_box("Text3", 9780);
  set_tag(Text2[row], "1,0,0,0,0");
  // The I-P box's tag holds the catalogue values that display_value reads. The SI box gets only
  // the leading fields.
  set_tag(Text3[row], u_catalogue_tag(row));
  attach_box(row, Text2[row], true);
  attach_box(row, Text3[row], false);
  if (kind == URowKind::roof) {
    Combo3[row] = make_list("Combo3", roof_group_list(0), 11280, 3000);
  } else if (kind == URowKind::wall) {
    Combo3[row] = make_list("Combo3", wall_group_list(), 11280, 3000);
  } else {
    // Rows other than roofs and walls get a read-only "N/A" box and create no Combo3, so later
    // code checks Combo3[row] before each use.
    auto* na = new QLineEdit("N/A", this);
    na->setObjectName("Text4" + i);
    na->setReadOnly(true);
    paint(na, colour);
    place_twips(na, 11280, top, 3000, 300);
    Text4[row] = na;
  }
}

void u_form::attach_list(int row, QComboBox* list) {
  // activated fires on a user's pick. The group list only marks the change, the roof ceiling list
  // refreshes the row's tag and groups, and a construction list runs construction_picked.
  connect(list, &QComboBox::activated, this, [this, row, list] {
    mark_changed();
    if (list == Combo3[row]) return;
    if (list == Combo1[row] && u_row_kind(row) == URowKind::roof) return display_value(row);
    construction_picked(row);
  });
  ControlEvents keys;
  keys.key_press = [this](int& key) {
    if (key != key_escape) return;
    key = 0;
    close();
  };
  attach_events(list, keys);
}

void u_form::attach_box(int row, TextBox* box, bool si) {
  connect(box, &TextBox::changed, this, [this] { mark_changed(); });
  // Keys, a paste or a drop: the row's value is now the one in this box's unit.
  connect(box, &QLineEdit::textEdited, this, [this, row, si] { typed_[row] = si ? Typed::si : Typed::ip; });
  ControlEvents e;
  e.got_focus = [this, row, box] {
    select_all_on_focus(box);
    // Both texts and the row's typed state are kept so that lost_focus can put the whole row back.
    at_focus_ = {typed_[row], Text2[row]->text(), Text3[row]->text()};
  };
  e.key_press = [this, box](int& key) { value_box_key_press(box, key, [this] { close(); }); };
  // Only the box typed in converts: a rounded conversion never flows back.
  e.key_up = [this, row, box, si](int&, int) {
    if (!box->isReadOnly() && typed_in(row, si)) other_box_from(row, si);
  };
  e.lost_focus = [this, row, box, si] {
    // Read-only boxes, and boxes not typed in, skip the checks, so a value set by a conversion or
    // the catalogue is not re-read.
    if (box->isReadOnly() || !typed_in(row, si)) return;
    const QString t = restore_blank_input(box->text(), tag(box));
    if (t.isEmpty()) {
      box->setText("0");
      return;
    }
    // Emptied, or a number refused: the row as it was when the box got the focus.
    if (t != box->text()) return restore_row(row);
    const QString place = u_entry_name(row) + (si ? ", U-Value SI Unit" : ", U-Value I-P Unit");
    // The factor passed converts this box's unit into the other box's unit.
    if (!editor_number_kept(box, place, {si ? 1 / u_si_per_u_ip : u_si_per_u_ip})) return restore_row(row);
    // The value kept is the one shown, three decimals in the unit typed.
    box->setText(three_decimals(shown_number(box->text())));
    other_box_from(row, si);
  };
  attach_events(box, e);
}

void u_form::restore_row(int row) {
  typed_[row] = at_focus_.typed;
  Text2[row]->setText(at_focus_.si);
  Text3[row]->setText(at_focus_.ip);
}

// A row last typed in SI derives its I-P value from the SI text. Otherwise the I-P text is used,
// and while it still shows the text read from the file, kept_number gives the file's number rather
// than the three-decimal display.
double u_form::kept_ip(int row) const {
  if (typed_[row] == Typed::si) return shown_number(Text2[row]->text()) / u_si_per_u_ip;
  return kept_number(Text3[row]->text(), loaded_[row]);
}

void u_form::other_box_from(int row, bool from_si) {
  // With SI "1.000", the I-P box gets 1 / u_si_per_u_ip rounded to three decimals.
  if (from_si) Text3[row]->setText(three_decimals(shown_number(Text2[row]->text()) / u_si_per_u_ip));
  else Text2[row]->setText(three_decimals(shown_number(Text3[row]->text()) * u_si_per_u_ip));
}

QComboBox* u_form::construction_list(int row) const {
  return u_row_kind(row) == URowKind::roof ? Combo2[row] : Combo1[row];
}

// Sets the index with the list's signals blocked, then runs the same dispatch as a user pick by
// finding the row that owns the list. The first match ends the search.
void u_form::pick(QComboBox* list, int index) {
  {
    const QSignalBlocker block(list);
    list->setCurrentIndex(index);
  }
  mark_changed();
  for (int row = 0; row < u_row_count; ++row) {
    if (list == Combo3[row]) return;
    if (list == Combo1[row] && u_row_kind(row) == URowKind::roof) return display_value(row);
    if (list == construction_list(row)) return construction_picked(row);
  }
}

void u_form::construction_picked(int row) {
  display_value(row);
  // While loading, the user-item message and the focus move are skipped.
  if (editor_loading) return;
  QComboBox* list = construction_list(row);
  if (list->currentIndex() == list->count() - 1)
    services().message_box(u_user_item_message());
  Text3[row]->setFocus();
}

void u_form::set_catalogue_state(int row, bool catalogue) {
  // A catalogue pick locks both boxes and disables the group list, while the user item unlocks
  // them.
  Text2[row]->setReadOnly(catalogue);
  Text3[row]->setReadOnly(catalogue);
  if (Combo3[row]) Combo3[row]->setEnabled(!catalogue);
}

void u_form::set_values_from_ip(int row, double ip) {
  typed_[row] = Typed::none;
  Text3[row]->setText(three_decimals(ip));
  // SI is computed from the rounded I-P text, so both boxes agree with what is shown. A catalogue
  // value of 0.134 writes "0.134", then 0.134 times u_si_per_u_ip to three decimals.
  Text2[row]->setText(three_decimals(shown_number(Text3[row]->text()) * u_si_per_u_ip));
}

void u_form::display_value(int row) {
  const URowKind kind = u_row_kind(row);
  if (kind == URowKind::roof) {
    const int ceiling = Combo1[row]->currentIndex();
    // A ceiling choice swaps in its roof tag and refills the group list with no selection, so the
    // value read below comes from the matching tag.
    if (ceiling == 0 || ceiling == 1) {
      set_tag(Text3[row], u_catalogue_tag(row, ceiling));
      const QSignalBlocker block(Combo3[row]);
      Combo3[row]->clear();
      Combo3[row]->addItems(roof_group_list(ceiling));
      Combo3[row]->setCurrentIndex(-1);
    }
  }
  QComboBox* list = construction_list(row);
  const int c = list->currentIndex();
  if (c < 0) return;
  const bool user = c == list->count() - 1;
  set_catalogue_state(row, !user);
  // The catalogue value is tag field 5 + c; for example, a wall row with construction 1 reads
  // field 6, which is 0.55.
  if (!user) set_values_from_ip(row, tag_field(tag(Text3[row]), 5 + c).toDouble());
  if (!Combo3[row]) return;
  const QSignalBlocker block(Combo3[row]);
  // Roofs select group position c, or 0 for the user item. Walls use the construction's preset, or
  // 3 for the user item.
  if (kind == URowKind::roof) Combo3[row]->setCurrentIndex(user ? 0 : c);
  else Combo3[row]->setCurrentIndex(user ? 3 : wall_group_preset(c));
}

QString u_form::caption_after_load() const {
  return "Overall Heat Transfer Coefficient (U) (" + file_path() + ")";
}

void u_form::before_load() {
  typed_ = {};
  loaded_ = {};
  editor_loading = true;
  ProgressBar1->setValue(0);
  // Only row 0's lists are picked here, each at its first entry.
  pick(Combo1[0], 0);
  pick(Combo2[0], 0);
  pick(Combo3[0], 0);
}

bool u_form::load_data(const QStringList& lines) {
  const auto file = parse_u_value_file(lines);
  editor_loading = true;
  if (!file) {
    editor_loading = false;
    return false;
  }
  for (int row = 0; row < u_row_count; ++row) {
    const UEntryChoices& e = file->rows[row];
    const URowKind kind = u_row_kind(row);
    // The order matters. The ceiling pick replaces the tag and clears the groups, the construction
    // pick then fills the values and presets the group, and the group pick comes last so the
    // file's group overrides that preset.
    if (kind == URowKind::roof) pick(Combo1[row], e.ceiling);
    pick(construction_list(row), e.construction);
    if (Combo3[row]) pick(Combo3[row], e.group);
    QComboBox* list = construction_list(row);
    // Only a user-item row takes its U value from the file, with SI derived from it. Catalogue
    // rows keep the values their pick set.
    if (e.construction == list->count() - 1) {
      Text3[row]->setText(e.u);
      Text2[row]->setText(three_decimals(shown_number(e.u) * u_si_per_u_ip));
      // loaded_ records the file's text and number so that an unedited box saves the file's value.
      // Text that file_number refuses leaves no record.
      if (const auto u = file_number(e.u)) loaded_[row] = LoadedNumber{e.u, *u};
    }
  }
  editor_loading = false;
  return true;
}

bool u_form::reads_back(const QStringList& lines) const { return parse_u_value_file(lines).has_value(); }

QStringList u_form::body_lines() {
  ProgressBar1->setValue(100);
  QStringList out;
  for (int row = 0; row < u_row_count; ++row) {
    const bool roof = u_row_kind(row) == URowKind::roof;
    // Non-roof rows write ceiling 0. Rows without a group list write 0 and an empty group text.
    out << u_entry_line(row, kept_ip(row), roof ? Combo1[row]->currentIndex() : 0,
                        construction_list(row)->currentIndex(),
                        Combo3[row] ? Combo3[row]->currentIndex() : 0,
                        Combo3[row] ? Combo3[row]->currentText() : QString());
    ProgressBar1->setValue(ProgressBar1->value() + 100);
  }
  return out;
}
