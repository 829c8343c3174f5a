#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// What the engine input writer and the run checks read of the main form:
// per control (by objectName; an element of a control array is "Name_i")
// its shown text, its Tag, and for a combo box its list and selected index.
struct ControlValue {
  QString text;
  QString tag;
  int list_index = -1;
  QStringList items;
  QString kept;  // the record of the exact number behind a combo box's text, if one holds
};

class FormSnapshot {
 public:
  void set(const QString& name, const ControlValue& value) { values_.insert(name, value); }
  void set(const QString& name, const QString& text, const QString& tag = QString()) {
    values_.insert(name, ControlValue{text, tag, -1, {}, {}});
  }
  // A control the form does not have reads as empty.
  ControlValue value(const QString& name) const { return values_.value(name); }
  QString text(const QString& name) const { return values_.value(name).text; }
  QString tag(const QString& name) const { return values_.value(name).tag; }
  static QString element(const QString& array, int row) {
    return array + "_" + QString::number(row);
  }
  // The fan-motor heat gain the form keeps for a typed gain (Btu/h), where the caller
  // knows it: the engine takes it rather than the text shown in the heat-gain unit.
  std::optional<double> fan_motor_heat;

 private:
  QHash<QString, ControlValue> values_;
};

// Reads every named text box and combo box below `form`, and the Tag of every
// named widget (main_area keeps unit_settings in its Tag).
FormSnapshot gather_form_snapshot(const QWidget& form);
