/*
 * Feeds the engine the input that the front end writes for the default zone, with the shipped
 * library files copied beside it, and expects a run that ends with status " 100" and exit code 0.
 * A second run rewrites several data rows of that input so that each section lists more than one
 * entry, which makes the engine read more U-value names and use external shading on glass.
 */
#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace shipped_defaults_test {

using namespace kvz_test;

// The engine input file that the front end writes for the shipped default zone,
// naming the shipped library files.
const std::vector<std::string> kDefaultZoneInput = {
    "[PROJECT INFO = PROJECT NAME, DATE,  CALCULATED BY]",
    "Project1,14-12-2026,1,1,",
    "[ZONE = ROOM NAME]",
    "Room1,0,0,0,0",
    "[DESIGN COND = STATION,LAT, DBF RANGE, OUTSIDE DBF-WBF, INSIDE DBF-RHF]",
    "13.73,12.78,96.26,79.52,74.84,50.00",
    "[REFERENCES = U-TABLE-FILE.OUTPUT-FILE.UNIT<BTUH=0,TON=1>.CHILLER-FILE]",
    "default.uta,g.out,0,screw1.in",
    "[BASIC DIMENSION = FLOOR AREA(sq.m).HEIGHT(m)]",
    "32.00,2.70",
    "[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]",
    "1.00,1.00,U-Roof1,32.00",
    "[[CONDUCTION-WALL = COLOR<1.0,0.83,0.65>.ORIENTATION.U.A(sq.m)]",
    "1.00,n,U-Wall1,10.00",
    "[[CONDUCTION-EXTERNAL GLASS = U.A(sq.m)]",
    "U-Glass1,4.00",
    "[[CONDUCTION-PARTITION = U.A(sq.m).DELTA-TEMPERATURE]",
    "U-Partition1,20.00,12.06",
    "[[CONDUCTION-CEILING = U.A(sq.m).DELTA-TEMPERATURE]",
    "U-Ceiling1,10.00,12.06",
    "[[CONDUCTION-FLOOR = U.A(sq.m).DELTA-TEMPERATURE]",
    "U-Floor1,32.00,12.06",
    "[[SOLAR-GLASS = EXT-SHADED<Y,N>.ORIEN.A(sq.m).SC.IN-SHADED<Y,N>.RM-CONST.PATTRN]",
    "n,n,4.00,0.83,y,l,default.win",
    "[[LIGHTS = WATT TOTAL(minus for auto).BALLAST ALLOWANCE.PATTERN FILE]",
    "344.32,1.28,default.lig",
    "[[PEOPLE = MAX NUMBER OF PEOPLE.BTUH/PERSON-SENSIBLE,LATENT.PATTERN FILE]",
    "2,210.00,140.00,default.occ",
    "[[EQUIPMENTS/MISC. = BTUH MAXIMUM-SENSIBLE,LATENT.PATTERN FILE]",
    "0.00,0.00,default.eqp",
    "[[HEAT GAIN FROM AHU FAN MOTOR IN BTUH<550 TO 1100 BTUH/TON>(minus for auto)]",
    "-1000.00",
    "[[OUTDOOR AIR = MAXIMUM CFM.DAILY VARIATION<Y/N>.PATTERN FILE]",
    "30.00,y,default.ven",
    "[DUCT HEAT GAIN IN % OF RSH = SUPPLY DUCT.RETURN DUCT,(ie=1.5,1.5)]",
    "0.00,0.00",
    "[DUCT LEAKAGE LOSS IN % OF TOTAL AIR SUPPLY = SUPPLY DUCT.RETURN DUCT,(3.0,0.0)]",
    "0.00,0.00",
    "[SAFETY FACTOR = % LOSS DUE TO EQUIPMENT ACTUAL COOLING CAPACITY]",
    "5.00",
};

TEST(ShippedDefaults, DefaultZoneRunsWithTheShippedLibraryFiles) {
  EngineFolder folder;
  // The shipped files are found two folders up from the test data folder, under data/default.
  const fs::path shipped = fs::path(KVZ_TEST_DATA) / ".." / ".." / "data" / "default";
  // The six names match the files named in the input: the U-value table, the glass pattern and the
  // lighting, occupancy, equipment and ventilation pattern files.
  for (const char* name : {"default.uta", "default.win", "default.lig", "default.occ", "default.eqp",
                           "default.ven"})
    fs::copy_file(shipped / name, folder.dir() / name, fs::copy_options::overwrite_existing);
  folder.set_input_lines(kDefaultZoneInput);
  EngineOutcome plain = folder.run();
  // Only the first four characters of the status line are compared, and the engine's diagnostic is
  // printed when they differ.
  EXPECT_EQ(plain.status.substr(0, 4), " 100") << plain.diagnostic;
  EXPECT_EQ(plain.exit_code, 0);
  // Every U-value entry is readable, and the shading file too.
  std::vector<std::string> lines = kDefaultZoneInput;
  // The indexes pick data rows, not headers: 11 roof, 13 wall, 15 glass, 17 partition, 19 ceiling,
  // 21 floor and 23 solar glass. The embedded \r\n puts several rows into one element, and the
  // split areas add up to the first run's totals for the roof, partition, ceiling and floor.
  lines[13] = "1.00,n,U-Wall1,10.00\r\n0.83,e,U-Wall2,10.00\r\n0.65,s,U-Wall3,10.00\r\n1.00,w,U-Wall4,10.00";
  lines[11] = "1.00,1.00,U-Roof1,16.00\r\n0.50,0.75,U-Roof2,16.00";
  lines[15] = "U-Glass1,4.00\r\nU-Glass2,2.00";
  lines[17] = "U-Partition1,10.00,12.06\r\nU-Partition2,10.00,12.06";
  lines[19] = "U-Ceiling1,5.00,12.06\r\nU-Ceiling2,5.00,12.06";
  lines[21] = "U-Floor1,16.00,12.06\r\nU-Floor2,16.00,12.06";
  // The first glass row turns external shading on, so the shading values of default.win are used
  // for it. The two rows also use the room-construction letters h and m, alongside the l of the
  // first run.
  lines[23] = "y,s,4.00,0.83,n,h,default.win\r\nn,e,2.00,0.64,y,m,default.win";
  // The rows joined by \r\n above are meant to reach the engine as separate input lines.
  folder.set_input_lines(split_lines(join_lines(lines)));
  EngineOutcome full = folder.run();
  EXPECT_EQ(full.status.substr(0, 4), " 100") << full.diagnostic;
}

}  // namespace shipped_defaults_test
