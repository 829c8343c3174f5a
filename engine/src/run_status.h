#pragma once

// The status file "kvz-err.txt" and the outcome of a run.

#include <string>

namespace kvz {

// The status codes of the status file.
constexpr int kStatusComplete = 100;
// Range checks of the input file.
constexpr int kStatusLatitude = 101;
constexpr int kStatusDailyRange = 102;
constexpr int kStatusOutdoorDb = 103;
constexpr int kStatusOutdoorWb = 104;
constexpr int kStatusIndoorDb = 105;
constexpr int kStatusIndoorRh = 106;
constexpr int kStatusOutdoorNotAboveIndoor = 107;
constexpr int kStatusPartitionDifference = 108;
constexpr int kStatusCeilingDifference = 109;
constexpr int kStatusFloorDifference = 110;
constexpr int kStatusShadingCoefficient = 111;
constexpr int kStatusLighting = 112;
constexpr int kStatusPeopleDensity = 113;
constexpr int kStatusPeopleSensible = 114;
constexpr int kStatusPeopleLatent = 115;
constexpr int kStatusEquipmentSensible = 116;
constexpr int kStatusEquipmentLatent = 117;
constexpr int kStatusFanHeat = 118;
constexpr int kStatusOutdoorAir = 119;
constexpr int kStatusSupplyDuctGain = 120;
constexpr int kStatusReturnDuctGain = 121;
constexpr int kStatusSupplyLeakage = 122;
constexpr int kStatusReturnLeakage = 123;
constexpr int kStatusSafetyFactor = 124;
// A pass whose loads are degenerate: no positive peak sum (or a zero room
// total at the peak hour), or a zero room total, room total with duct gain,
// grand total or equipment total at an hour of the peak month.
constexpr int kStatusNoLoad = 125;
constexpr int kStatusZeroRoomTotal = 126;
constexpr int kStatusZeroRoomTotalWithDucts = 127;
constexpr int kStatusZeroGrandTotal = 128;
constexpr int kStatusZeroEquipmentTotal = 129;
constexpr int kStatusUValue = 130;  // a U value above 10
// The psychrometric routines: a temperature at or below absolute zero, or a
// wet bulb too far below its dry bulb.
constexpr int kStatusFwbrhDryBulb = 132;
constexpr int kStatusFwbrhWetBulb = 133;
constexpr int kStatusFwbwDryBulb = 134;
constexpr int kStatusFwbwWetBulb = 135;
constexpr int kStatusFrhwWetBulb = 136;
constexpr int kStatusFrhwVapourPressure = 137;
// An input out of range: a floor area or zone height of zero or less, a
// negative outdoor air quantity, or inputs that give a load, air quantity or
// size that is not a finite number, a negative air quantity or size, or an
// hour that needs cooling but has no coil state.
constexpr int kStatusOutOfRange = 138;
constexpr int kStatusFileMissing = 200;
// Too many entries in a limited list section, and the ton unit.
constexpr int kStatusTooManyRoofs = 301;
constexpr int kStatusTooManyWalls = 302;
constexpr int kStatusTooManySolarGlass = 303;
constexpr int kStatusTonUnit = 304;

// " NNN": a blank, then the code right-aligned in 3 columns.
std::string status_line(int code);

// Writes the one line of the status file into `folder`, through a temporary
// file renamed into place. Throws EngineFault, with the reason, when it could
// not be written; no status file is left then.
void write_status_file(int code, const std::string& folder = ".");

// Ends the run with a status code: any code but 100 throws EngineStatus, which
// the run turns into the status file; 100 writes the status file and returns.
void ERRKVZ(int code);

// Process exit code: 0 after 100, 1 after any other status code.
inline int exit_code_for_status(int code) { return code == kStatusComplete ? 0 : 1; }

}  // namespace kvz
