#!/usr/bin/env bash
# Runs the engine on every fixture folder (tests/data/engine, and each zone of
# tests/data/engine-zones copied over it) and on edited copies of the typical
# office input, and keeps every file each run leaves, with its exit code,
# standard output and standard error. Used to show that a speed change leaves
# the results byte for byte as they were.
# Usage: bench/compare-outputs.sh save    ENGINE DIR   (keep outputs in DIR)
#        bench/compare-outputs.sh compare ENGINE DIR   (compare with DIR; exit 1 on any difference)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="$1"
engine="$(realpath "$2")"
keep="$3"
data="$root/tests/data"

# name|zone folder (or -)|sed edits applied to example.txt (or -)[|shell commands run in the folder first]
cases=(
  "office|-|-"
  "lat-40|-|s/^13.75,12.78,96.26,79.52,75.20,50.00\r\$/40.00,12.78,96.26,79.52,75.20,50.00\r/"
  "lat-30-fails|-|s/^13.75,12.78,96.26,79.52,75.20,50.00\r\$/30.00,12.78,96.26,79.52,75.20,50.00\r/"
  "lat-48-cool|-|s/^13.75,12.78,96.26,79.52,75.20,50.00\r\$/48.00,10.00,88.00,70.00,76.00,55.00\r/"
  "lat-24-hot|-|s/^13.75,12.78,96.26,79.52,75.20,50.00\r\$/24.00,14.00,104.00,80.00,78.00,45.00\r/"
  "latitude-40|-|s/^13.75,12.78,\(.*\)\r\$/13.75,40.00,\1\r/"
  "latitude-24-hot|-|s/^13.75,12.78,96.26,79.52,75.20,50.00\r\$/13.75,24.00,104.00,80.00,78.00,45.00\r/"
  "latitude-south|-|s/^13.75,12.78,\(.*\)\r\$/13.75,-33.90,\1\r/"
  "inside-humid|-|s/^13.75,12.78,96.26,79.52,75.20,50.00\r\$/13.75,12.78,96.26,79.52,72.00,65.00\r/"
  "wb-above-db|-|s/^13.75,12.78,96.26,79.52,75.20,50.00\r\$/13.75,12.78,96.26,99.52,75.20,50.00\r/"
  "inside-saturated|-|s/^13.75,12.78,96.26,79.52,75.20,50.00\r\$/13.75,12.78,96.26,79.52,75.20,100.00\r/"
  "inside-saturated-71.5|-|s/^13.75,12.78,96.26,79.52,75.20,50.00\r\$/13.75,12.78,96.26,79.52,71.50,100.00\r/"
  "ton-unit|-|s/^default.uta,g.out,0,screw1.in\r\$/default.uta,g.out,1,screw1.in\r/"
  "room-flags|-|s/^Room1,0,0,0,0\r\$/Room1,7,1,0,0\r/"
  "ip-area|-|s/^100.00,3.00\r\$/1076.00,9.84\r/"
  "zero-area|-|s/^100.00,3.00\r\$/0.00,3.00\r/"
  "big-oa|-|s/^200.00,y,default.ven\r\$/2000.00,n,default.ven\r/"
  "latent-room|-|s/^10,250.00,200.00,default.occ\r\$/60,100.00,900.00,default.occ\r/"
  "fan-typed|-|s/^-1000.00\r\$/1500.00\r/"
  "no-ducts|-|s/^1.50,1.50\r\$/0.00,0.00\r/;s/^3.00,0.00\r\$/0.00,0.00\r/"
  "return-leak|-|s/^3.00,0.00\r\$/3.00,2.50\r/"
  "safety-30|-|s/^5.00\r\$/30.01\r/"
  "no-win-file|-|s/^n,s,4.00,0.60,y,m,default.win\r\$/n,s,4.00,0.60,y,m,nofile.win\r/"
  "report-over-profile|-|s/^default.uta,g.out,0,screw1.in\r\$/default.uta,default.occ,0,screw1.in\r/"
  "report-over-u-values|-|s/^default.uta,g.out,0,screw1.in\r\$/default.uta,DEFAULT.UTA,0,screw1.in\r/"
  "report-over-input|-|s/^default.uta,g.out,0,screw1.in\r\$/default.uta,Example.txt,0,screw1.in\r/"
  "folder-at-report-name|-|-|mkdir g.out && echo another case >G.OUT"
  "office-humid|office-32m2|s/^13.70,14.40,95.00,82.04,77.00,55.00\r\$/13.70,14.40,95.00,82.04,72.00,85.00\r/"
  "office-dry|office-32m2|s/^13.70,14.40,95.00,82.04,77.00,55.00\r\$/13.70,14.40,95.00,82.04,69.00,36.00\r/"
  "office-cold-floor|office-32m2|s/^U-Floor1,32.00,-3.60\r\$/U-Floor1,32.00,-12.00\r/"
  "office-height-zero|office-32m2|s/^32.00,2.70\r\$/32.00,0.00\r/"
)
for z in "$data"/engine-zones/*/; do
  z="$(basename "$z")"
  cases+=("zone-$z|$z|-")
  cases+=("zone-$z-lat-40|$z|s/^\([0-9.]*\),[0-9.]*,\(.*\)\r\$/\1,40.00,\2\r/")
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out"
for c in "${cases[@]}"; do
  IFS='|' read -r name zone edits setup <<<"$c"
  dir="$work/run/$name"
  mkdir -p "$dir"
  cp "$data"/engine/* "$dir"/
  [ "$zone" = - ] || cp "$data/engine-zones/$zone"/* "$dir"/
  if [ "$edits" != - ]; then
    sed -i "$edits" "$dir/example.txt"
    source="$data/engine/example.txt"
    [ "$zone" = - ] || source="$data/engine-zones/$zone/example.txt"
    cmp -s "$dir/example.txt" "$source" && { echo "edit did nothing: $name" >&2; exit 2; }
  fi
  [ -z "$setup" ] || (cd "$dir" && eval "$setup")
  set +e
  (cd "$dir" && "$engine" >"$work/stdout" 2>"$work/stderr")
  rc=$?
  set -e
  mv "$work/stdout" "$work/stderr" "$dir"/
  echo "$rc" >"$dir/exit-code"
  mv "$dir" "$work/out/$name"
done

if [ "$mode" = save ]; then
  rm -rf "$keep"
  mkdir -p "$keep"
  cp -r "$work/out"/. "$keep"/
  echo "kept outputs of ${#cases[@]} runs in $keep"
else
  if diff -r "$keep" "$work/out" >"$work/diff"; then
    echo "all ${#cases[@]} runs byte for byte identical"
  else
    head -40 "$work/diff"
    exit 1
  fi
fi
