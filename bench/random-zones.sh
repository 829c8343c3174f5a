#!/usr/bin/env bash
# Random zones for differential runs of two engines: design conditions over
# the ranges the engine accepts (inside 60-84 F at 30-100 % included;
# INSIDE_DB="LOW HIGH" draws the inside dry bulb from another range, the
# rest of each zone as it would be),
# 10-500 m2 rooms with random roofs, walls, glass, partitions, ceilings,
# floors, solar glass, lights, people, equipment, fan, outdoor air, ducts,
# leakage and safety, on the library files of tests/data/engine. The same
# seed gives the same zones everywhere (an own generator, not awk's rand).
# Usage: bench/random-zones.sh make    SEED COUNT DIR          (write DIR/zone-N folders)
#        bench/random-zones.sh save    ENGINE DIR KEEP         (run ENGINE on each, keep outputs in KEEP)
#        bench/random-zones.sh compare ENGINE DIR KEEP         (run and compare with KEEP; prints one
#                                                               line per zone that differs and a count)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="$1"

make_zones() {
  local seed="$1" count="$2" dir="$3" db_range
  read -r -a db_range <<<"${INSIDE_DB:-60 84}"
  mkdir -p "$dir"
  awk -v seed="$seed" -v count="$count" -v dir="$dir" -v db_low="${db_range[0]}" -v db_high="${db_range[1]}" '
    # 31-bit linear congruential generator (Park-Miller), exact in doubles.
    function rnd() { state = (state * 48271) % 2147483647; return state / 2147483647 }
    function uni(a, b) { return a + (b - a) * rnd() }
    function pick(n) { return int(n * rnd()) + 1 }
    function f2(x) { return sprintf("%.2f", x) }
    function line(text) { printf "%s\r\n", text > file }
    BEGIN {
      state = (seed % 2147483646) + 1
      split("n ne e se s sw w nw", orient, " ")
      for (z = 1; z <= count; ++z) {
        file = dir "/zone-" z "/example.txt"
        system("mkdir -p \"" dir "/zone-" z "\"")
        area = uni(10, 500)
        outdoor_db = uni(85, 112)
        outdoor_wb = outdoor_db - uni(8, 30); if (outdoor_wb < 52) outdoor_wb = 52
        inside_db = uni(db_low, db_high)
        r = rnd()
        inside_rh = r < 0.7 ? uni(30, 70) : uni(70, 100)
        line("[PROJECT INFO = PROJECT NAME, DATE,  CALCULATED BY]")
        line("Random zones,15-12-2026,1,1,Bench")
        line("[ZONE = ROOM NAME]")
        line("Zone " z ",0,0,0,0")
        line("[DESIGN COND = STATION,LAT, DBF RANGE, OUTSIDE DBF-WBF, INSIDE DBF-RHF]")
        line(f2(uni(5.5, 22.5)) "," f2(uni(5, 30)) "," f2(outdoor_db) "," f2(outdoor_wb) "," f2(inside_db) "," f2(inside_rh))
        line("[REFERENCES = U-TABLE-FILE.OUTPUT-FILE.UNIT<BTUH=0,TON=1>.CHILLER-FILE]")
        line("default.uta,g.out,0,screw1.in")
        line("[BASIC DIMENSION = FLOOR AREA(sq.m).HEIGHT(m)]")
        line(f2(area) "," f2(uni(2.4, 5)))
        line("[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]")
        n = pick(3) - 1
        for (i = 0; i < n; ++i) line((rnd() < 0.5 ? "1.00" : "0.50") "," (rnd() < 0.5 ? "1.00" : "0.75") ",U-Roof" pick(2) "," f2(uni(0.1, 1) * area / n))
        line("[[CONDUCTION-WALL = COLOR<1.0,0.83,0.65>.ORIENTATION.U.A(sq.m)]")
        n = pick(5) - 1
        for (i = 0; i < n; ++i) line("0.83," orient[pick(8)] ",U-Wall" pick(4) "," f2(uni(5, 100)))
        line("[[CONDUCTION-EXTERNAL GLASS = U.A(sq.m)]")
        n = pick(3) - 1
        for (i = 0; i < n; ++i) line("U-Glass" pick(2) "," f2(uni(1, 30)))
        line("[[CONDUCTION-PARTITION = U.A(sq.m).DELTA-TEMPERATURE]")
        n = pick(3) - 1
        for (i = 0; i < n; ++i) line("U-Partition" pick(2) "," f2(uni(5, 80)) "," f2(uni(0, 15)))
        line("[[CONDUCTION-CEILING = U.A(sq.m).DELTA-TEMPERATURE]")
        if (rnd() < 0.5) line("U-Ceiling" pick(2) "," f2(uni(0.2, 1) * area) "," f2(uni(0, 10)))
        line("[[CONDUCTION-FLOOR = U.A(sq.m).DELTA-TEMPERATURE]")
        if (rnd() < 0.5) line("U-Floor" pick(2) "," f2(uni(0.2, 1) * area) "," f2(uni(-10, 10)))
        line("[[SOLAR-GLASS = EXT-SHADED<Y,N>.ORIEN.A(sq.m).SC.IN-SHADED<Y,N>.RM-CONST.PATTRN]")
        n = pick(4) - 1
        for (i = 0; i < n; ++i)
          line((rnd() < 0.5 ? "n" : "y") "," orient[pick(8)] "," f2(uni(1, 20)) "," f2(uni(0.3, 1)) "," (rnd() < 0.5 ? "n" : "y") "," (rnd() < 0.5 ? "m" : "l") ",default.win")
        line("[[LIGHTS = WATT TOTAL(minus for auto).BALLAST ALLOWANCE.PATTERN FILE]")
        line(f2(uni(0, 20) * area) "," f2(uni(1, 1.25)) ",default.lig")
        line("[[PEOPLE = MAX NUMBER OF PEOPLE.BTUH/PERSON-SENSIBLE,LATENT.PATTERN FILE]")
        line(int(uni(0, area / 5)) "," f2(uni(200, 300)) "," f2(uni(150, 300)) ",default.occ")
        line("[[EQUIPMENTS/MISC. = BTUH MAXIMUM-SENSIBLE,LATENT.PATTERN FILE]")
        line(f2(uni(0, 100) * area) "," f2(rnd() < 0.7 ? 0 : uni(0, 20) * area) ",default.eqp")
        line("[[HEAT GAIN FROM AHU FAN MOTOR IN BTUH<550 TO 1100 BTUH/TON>(minus for auto)]")
        line(rnd() < 0.5 ? "-1000.00" : f2(uni(100, 3000)))
        line("[[OUTDOOR AIR = MAXIMUM CFM.DAILY VARIATION<Y/N>.PATTERN FILE]")
        line(f2(uni(0, 3) * area) "," (rnd() < 0.5 ? "y" : "n") ",default.ven")
        line("[DUCT HEAT GAIN IN % OF RSH = SUPPLY DUCT.RETURN DUCT,(ie=1.5,1.5)]")
        line(rnd() < 0.3 ? "0.00,0.00" : f2(uni(0, 3)) "," f2(uni(0, 3)))
        line("[DUCT LEAKAGE LOSS IN % OF TOTAL AIR SUPPLY = SUPPLY DUCT.RETURN DUCT,(3.0,0.0)]")
        line(rnd() < 0.3 ? "0.00,0.00" : f2(uni(0, 5)) "," f2(rnd() < 0.7 ? 0 : uni(0, 3)))
        line("[SAFETY FACTOR = % LOSS DUE TO EQUIPMENT ACTUAL COOLING CAPACITY]")
        line(f2(uni(0, 10)))
        close(file)
      }
    }'
  echo "wrote $count zones (seed $seed) in $dir"
}

# Runs ENGINE in a copy of each zone of DIR (JOBS at a time, default 3);
# keeps each run's files, exit code, standard output and standard error in
# OUT/zone-N.
run_zones() {
  local engine dir="$2" out="$3" work
  engine="$(realpath "$1")"
  mkdir -p "$out"
  work="$(mktemp -d)"
  export engine work out root
  find "$dir" -mindepth 1 -maxdepth 1 -name 'zone-*' -type d -print0 |
    xargs -0 -P "${JOBS:-3}" -I{} bash -c '
      name="$(basename "$1")"
      run="$work/$name"
      mkdir -p "$run"
      cp "$root"/tests/data/engine/* "$run"/
      cp "$1"/* "$run"/
      (cd "$run" && "$engine" >stdout 2>stderr; echo $? >exit-code)
      rm -rf "${out:?}/$name"
      mv "$run" "$out/$name"' _ {}
  rm -rf "$work"
}

case "$mode" in
  make) make_zones "$2" "$3" "$4" ;;
  save)
    rm -rf "$4"
    run_zones "$2" "$3" "$4"
    echo "kept outputs of $(ls "$4" | wc -l) zones in $4"
    ;;
  compare)
    now="$(mktemp -d)"
    trap 'rm -rf "$now"' EXIT
    run_zones "$2" "$3" "$now"
    differ=0
    for kept in "$4"/zone-*/; do
      name="$(basename "$kept")"
      diff -rq "$kept" "$now/$name" >/dev/null && continue
      differ=$((differ + 1))
      echo "$name: status $(tr -d ' \r\n' <"$kept/kvz-err.txt" 2>/dev/null || echo -) -> $(tr -d ' \r\n' <"$now/$name/kvz-err.txt" 2>/dev/null || echo -)"
    done
    echo "$differ of $(ls "$4" | wc -l) zones differ"
    [ "$differ" = 0 ]
    ;;
  *) echo "usage: $0 make SEED COUNT DIR | save ENGINE DIR KEEP | compare ENGINE DIR KEEP" >&2; exit 2 ;;
esac
