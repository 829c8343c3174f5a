#include "units/outdoor_air_rate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "units/number_format.h"

float transfer_to_cfm(const OutdoorAirBasis& b) {
  const double a = b.floor_area;
  const double h = b.height;
  const bool cfm = b.ventilation_system == "IP";
  const bool litres = b.ventilation_system == "SI";
  double factor = 0;
  if ((cfm || litres) && (b.area_system == "SI" || b.area_system == "IP")) {
    switch (b.rate_basis) {
      case 1: factor = cfm ? a : a * 2.1191; break;
      case 2: factor = b.area_system == "SI" ? a * 0.5886 * h : h * a / 60; break;
      case 3: factor = cfm ? 1 : 2.1191; break;
      default: break;
    }
  }
  if (b.rate_basis == 0) factor = cfm ? 1 : (litres ? 1 / 0.4719 : 0);
  return static_cast<float>(factor);
}

float transfer_to_cfm(const QWidget& form) {
  OutdoorAirBasis basis;
  if (const auto* area = form.findChild<QWidget*>("main_area")) {
    const QStringList units = area->property("Tag").toString().split(',');
    basis.ventilation_system = units.value(6);
    basis.area_system = units.value(2);
  }
  if (const auto* combo = form.findChild<QComboBox*>("Combo53")) basis.rate_basis = combo->currentIndex();
  if (const auto* text1 = form.findChild<QLineEdit*>("Text1")) {
    basis.floor_area = shown_number(text1->text());
  }
  if (const auto* text2 = form.findChild<QLineEdit*>("Text2")) {
    basis.height = shown_number(text2->text());
  }
  return transfer_to_cfm(basis);
}
