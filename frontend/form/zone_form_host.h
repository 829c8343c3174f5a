#pragma once

#include <QString>

#include "form/row_procedures.h"

class QWidget;

namespace zonefile {

// What the zone file procedures need of the main form beyond its controls,
// which they find by objectName (an array element as "Name_i").
class ZoneFormHost : public rows::RowHost {
 public:
  virtual QWidget& form() = 0;
  virtual double& fan_motor_heat() = 0;   // Btu/h
  virtual QString& fan_motor_unit() = 0;  // "SI" or "IP"
  virtual int& index_before() = 0;
  virtual void enable_shading_filename(int row) = 0;
  virtual void enable_room_const(int row) = 0;
  virtual void combo54_active(const QString& my_txt) = 0;
  virtual void combo59_active(const QString& my_txt) = 0;
};

}  // namespace zonefile
