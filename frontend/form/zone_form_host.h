#pragma once

#include <QString>

#include "form/row_procedures.h"
#include "units/unit_system.h"

class ComboBox;
class QWidget;

namespace zonefile {

// What the zone file procedures need of the main form beyond its controls,
// which they find by objectName (an array element as "Name_i").
class ZoneFormHost : public rows::RowHost {
 public:
  virtual QWidget& form() = 0;
  virtual double& fan_motor_heat() = 0;   // Btu/h
  virtual UnitSystem& fan_motor_unit() = 0;
  virtual int& index_before() = 0;
  virtual void enable_shading_filename(int row) = 0;
  virtual void enable_room_const(int row) = 0;
  virtual void combo54_active(const QString& my_txt) = 0;
  virtual void combo59_active(const QString& my_txt) = 0;
};

// combo54_active and combo59_active of every host: the first item whose trimmed text
// equals my_txt trimmed (else item 0) is chosen, with its click handling. The
// activity keeps the people count that the file gave.
void select_matching(ComboBox* combo, const QString& my_txt);
void activate_activity(ComboBox* activity, ComboBox* people, const QString& my_txt);

}  // namespace zonefile
