#pragma once

#include <QString>
#include <vector>

// One column of a guideline table: heading, alignment and the texts by row.
struct GuidelineColumn {
  QString heading;
  bool centred = false;
  std::vector<QString> rows;
};

const std::vector<GuidelineColumn>& persons_per_area_table();   // view_PPSQM
const std::vector<GuidelineColumn>& lighting_density_table();   // view_LPD
const std::vector<GuidelineColumn>& plug_density_table();       // view_PPD
