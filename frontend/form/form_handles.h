#pragma once

#include "widgets/control_array.h"

class ComboBox;
class TextBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// The controls the form's own code reaches, resolved once when the form is
// built (a missing one stops the build of the form). Each member carries the
// control's objectName, which the tests and the zone file still go by.
struct FormHandles {
  // Window parts.
  QWidget* main_area = nullptr;
  QWidget* Picture1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QProgressBar* ProgressBar2 = nullptr;
  QPushButton* Command1 = nullptr;
  QRadioButton* Option1 = nullptr;

  // Project, units and location.
  TextBox* Text1 = nullptr;   // floor area
  TextBox* Text2 = nullptr;   // zone height
  TextBox* Text3 = nullptr;   // outside dry bulb
  TextBox* Text4 = nullptr;   // outside wet bulb
  TextBox* Text9 = nullptr;   // daily range
  TextBox* Text12 = nullptr;  // wall and roof library file
  TextBox* Text23 = nullptr;  // project name
  TextBox* Text24 = nullptr;  // date of the calculation
  TextBox* Text25 = nullptr;  // room name
  TextBox* Text26 = nullptr;  // calculated by
  TextBox* Text10 = nullptr;  // inside dry bulb
  TextBox* Text11 = nullptr;  // inside relative humidity
  ComboBox* Combo46 = nullptr;  // latitude
  ComboBox* Combo47 = nullptr;  // unit system
  ComboBox* Combo55 = nullptr;  // station

  // Loads and air.
  ComboBox* Combo27_0 = nullptr;  // lighting allowance
  ComboBox* Combo30 = nullptr;  // people
  ComboBox* Combo37 = nullptr;  // fan motor
  ComboBox* Combo38 = nullptr;  // ventilation rate
  ComboBox* Combo45 = nullptr;  // safety factor
  ComboBox* Combo53 = nullptr;  // rate basis
  ComboBox* Combo54 = nullptr;  // people activity
  ComboBox* Combo56 = nullptr;  // lighting application
  ComboBox* Combo59 = nullptr;  // ventilation application

  // Captions that change with the units or the glass rows.
  QLabel* Label21_2 = nullptr;
  QLabel* Label21_5 = nullptr;
  QLabel* Label21_25 = nullptr;
  QLabel* Label3_3 = nullptr;
  QLabel* Label5 = nullptr;

  // The count combos of the row frames and the frames stacked down the input area.
  ComboBox* Combo10 = nullptr;  // roofs
  ComboBox* Combo9 = nullptr;   // walls
  ComboBox* Combo48 = nullptr;  // partitions
  ComboBox* Combo49 = nullptr;  // ceilings
  ComboBox* Combo50 = nullptr;  // floors
  ComboBox* Combo51 = nullptr;  // glass
  ComboBox* Combo58 = nullptr;  // equipment
  QGroupBox* Fr_roof = nullptr;
  QGroupBox* Fr_wall = nullptr;
  QGroupBox* Fr_partition = nullptr;
  QGroupBox* Fr_ceiling = nullptr;
  QGroupBox* Fr_floor = nullptr;
  QGroupBox* Fr_glass = nullptr;
  QGroupBox* Fr_light = nullptr;
  QGroupBox* Fr_people = nullptr;
  QGroupBox* Fr_equip = nullptr;
  QGroupBox* Fr_heatgain = nullptr;
  QGroupBox* Fr_outdoor = nullptr;
  QGroupBox* Fr_ductheat = nullptr;
  QGroupBox* Fr_ductleak = nullptr;
  QGroupBox* Fr_safety = nullptr;

  // Row arrays.
  ControlArray<ComboBox>* Combo20 = nullptr;
  ControlArray<ComboBox>* Combo24 = nullptr;
  ControlArray<ComboBox>* Combo25 = nullptr;
  ControlArray<ComboBox>* Combo26 = nullptr;
  ControlArray<ComboBox>* Combo57 = nullptr;
  ControlArray<TextBox>* Text5 = nullptr;
  ControlArray<QPushButton>* callfilename2 = nullptr;
};
