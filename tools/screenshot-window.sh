#!/usr/bin/env bash
# Starts the window program under a virtual X server on a synthetic Ontario history and saves a
# screenshot of the main window: tools/screenshot-window.sh BUILD_DIR OUT.png
set -euo pipefail
build=${1:?build folder}
out=${2:?png file}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
"$build/tools/synthdraws" --lottery ontario --draws 2000 --seed 3 --first 01.01.2024 --out "$home/Orvanto.dat"
printf '03,15,22,41,57,60,61,64,66,69\r\n04,11,17,23,29,38,45,52,60,68\r\n' > "$home/tipps.txt"
export LUCENTA_HOME=$home
xvfb-run -a -s "-screen 0 800x640x24" bash -c "
  '$build/src/lucenta' & pid=\$!
  sleep 4
  xwd -silent -name \"Quandor's Lucenta  Canada  2-10 of 70\" | xwdtopnm 2>/dev/null | pnmtopng > '$out'
  kill \$pid"
