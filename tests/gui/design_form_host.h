/*
 * Builds a QWidget tree named Form1 from control_defs() and exposes it through the zone file, main
 * window and row interfaces, so the zone file reader and row procedures can run without the real
 * main form. Row-array controls are kept in per-kind maps of ControlArray keyed by name; every
 * other control is found by object name. Procedures the reader calls either write into public
 * fields or append to lists, so a test can read afterwards what was set, in which order and how
 * often. The count combos are wired in the constructor, so the object is ready to use as soon as
 * it is built.
 */
#pragma once

// A stand-in for the main form in tests: every control of the input form built
// from its declaration with its design text, list and Tag, one row per row group,
// the count combos wired to their click handling, and the form's own procedures
// kept to what the zone file reader needs of them.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <map>
#include <memory>

#include "form/control_defs.h"
#include "form/lifecycle.h"
#include "form/row_procedures.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/tab_order.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "form/zone_form_host.h"

class DesignFormHost : public MainWindowHost {
 public:
  // main_area is created and tagged with initial_unit_settings before any control is added, so
  // controls built from the definitions get it as their parent.
  DesignFormHost() {
    root.setObjectName("Form1");
    auto* area = new QWidget(&root);
    area->setObjectName("main_area");
    set_tag(area, initial_unit_settings);
    (new QProgressBar(&root))->setObjectName("ProgressBar2");
    for (const ControlDef& d : control_defs()) add(d, area);
    // count_combo looks combos up by object name, so each group's count combo must carry its name;
    // the lambda captures the group id and passes it to rows::count_combo_click on each click.
    for (const auto& g : rows::row_groups()) {
      ComboBox* combo = count_combo(g.count_combo);
      QObject::connect(combo, &ComboBox::clicked, [this, id = g.id] { rows::count_combo_click(*this, id); });
    }
  }

  // zonefile::ZoneFormHost
  QWidget& form() override { return root; }
  // These return references to fields so the reader writes straight into them and a test can read
  // the values afterwards.
  double& fan_motor_heat() override { return fan_heat; }
  UnitSystem& fan_motor_unit() override { return fan_unit; }
  int& index_before() override { return index_before_; }
  // Rows are appended in call order; a row enabled twice appears twice.
  void enable_shading_filename(int row) override { shading_rows.append(row); }
  void enable_room_const(int row) override { room_rows.append(row); }
  void combo54_active(const QString& my_txt) override {
    zonefile::activate_activity(combo("Combo54"), combo("Combo30"), my_txt);
  }
  void combo59_active(const QString& my_txt) override { zonefile::select_matching(combo("Combo59"), my_txt); }

  // MainWindowHost
  void set_form_loading(bool loading) override { loading_steps.append(loading); }
  void set_base_area_link(bool open) override { base_area_link = open; }

  // rows::RowHost
  rows::RowArray row_array(const QString& name) override {
    if (labels.count(name)) return rows::make_row_array(*labels[name]);
    if (texts.count(name)) return rows::make_row_array(*texts[name]);
    if (buttons.count(name)) return rows::make_row_array(*buttons[name]);
    return rows::make_row_array(*combos.at(name));
  }
  ComboBox* count_combo(const QString& name) override { return combo(name); }
  TabOrder& tab_order() override { return order; }
  // A scale of 1 leaves row positions unscaled.
  float scl_h() const override { return 1.0f; }
  // Counts layout updates instead of moving anything.
  void move_frame_update() override { ++layouts; }
  bool& row_create_failed() override { return failed; }
  bool& row_cleanup_pending() override { return cleanup; }

  ComboBox* combo(const QString& name) { return root.findChild<ComboBox*>(name); }
  // An unknown name or an unhandled widget kind returns a marker string naming the control, so a
  // failing comparison shows which one was missing.
  QString text_of(const QString& name) {
    QWidget* w = root.findChild<QWidget*>(name);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return "<missing " + name + ">";
  }

  QWidget root;
  TabOrder order;
  // These maps hold only controls marked row_array, each wrapping the control that add() built as
  // its first element.
  std::map<QString, std::unique_ptr<ControlArray<QLabel>>> labels;
  std::map<QString, std::unique_ptr<ControlArray<ComboBox>>> combos;
  std::map<QString, std::unique_ptr<ControlArray<TextBox>>> texts;
  std::map<QString, std::unique_ptr<ControlArray<QPushButton>>> buttons;
  double fan_heat = 0;
  UnitSystem fan_unit = UnitSystem::si;
  int index_before_ = 0;
  QList<int> shading_rows, room_rows;
  bool failed = false, cleanup = false;
  int layouts = 0;
  QList<bool> loading_steps;
  bool base_area_link = false;

 private:
  // Creates the widget for the definition's kind with its design text; combos get their items
  // before their text. Row-array controls are stored in a map and left without an object name, and
  // all others are named directly.
  void add(const ControlDef& d, QWidget* parent) {
    QWidget* w = nullptr;
    switch (d.widget) {
      case Widget::text_box: {
        auto* t = new TextBox(parent);
        t->setText(d.text);
        if (d.row_array) texts[d.name] = std::make_unique<ControlArray<TextBox>>(d.name, t);
        w = t;
        break;
      }
      case Widget::list_combo:
      case Widget::text_combo: {
        auto* c = new ComboBox(parent);
        c->addItems(d.items);
        c->set_text(d.text);
        if (d.row_array) combos[d.name] = std::make_unique<ControlArray<ComboBox>>(d.name, c);
        w = c;
        break;
      }
      case Widget::button: {
        auto* b = new QPushButton(d.text, parent);
        if (d.row_array) buttons[d.name] = std::make_unique<ControlArray<QPushButton>>(d.name, b);
        w = b;
        break;
      }
      case Widget::label: {
        auto* l = new QLabel(d.text, parent);
        if (d.row_array) labels[d.name] = std::make_unique<ControlArray<QLabel>>(d.name, l);
        w = l;
        break;
      }
    }
    if (!d.row_array) w->setObjectName(d.name);
    set_tag(w, d.tag);
    // Positions are integer-divided by 15, so a left of 1500 puts the control at x = 100.
    w->move(d.left / 15, d.top / 15);
    // Labels are left out of the tab order; every other control joins it in definition order.
    if (d.widget != Widget::label) order.append(w);
  }
};
