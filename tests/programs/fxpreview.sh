#!/usr/bin/env bash
# orbelune-fxpreview: with the game folder's data it writes one sheet per effect and one of the
# splash pictures; the particle counts it prints show that every effect starts and burns out;
# a missing folder is exit 2.
set -euo pipefail
GAME="$1"; BUILD="$2"
TOOL="$BUILD/orbelune-fxpreview"
WORK="$BUILD/test-work/fxpreview"
rm -rf "$WORK"; mkdir -p "$WORK"
export SDL_VIDEODRIVER=offscreen

"$TOOL" --data "$GAME" --frames 30 --steps 10 "$WORK/out" > "$WORK/run.txt" 2> "$WORK/err.txt"
cat "$WORK/run.txt"
for sheet in battle map_fleet map_station map_hit; do
  line=$(grep "^$sheet: " "$WORK/run.txt")
  peak=$(sed -E 's/.*peak ([0-9]+) particles.*/\1/' <<< "$line")
  left=$(sed -E 's/.*, ([0-9]+) left.*/\1/' <<< "$line")
  (( peak >= 20 )) || { echo "$sheet: only $peak particles at the peak"; exit 1; }
  (( left == 0 )) || { echo "$sheet: $left particles still alive after 3 s"; exit 1; }
  # A PNG of some size: the frames are not empty.
  size=$(stat -c %s "$WORK/out/$sheet.png")
  (( size > 20000 )) || { echo "$sheet.png is only $size bytes"; exit 1; }
done
grep -q "^splash: 2 pictures" "$WORK/run.txt"
size=$(stat -c %s "$WORK/out/splash.png")
(( size > 100000 )) || { echo "splash.png is only $size bytes"; exit 1; }

set +e
"$TOOL" --data "$WORK/no-such-folder" "$WORK/out2" 2> /dev/null
code=$?
set -e
[[ $code == 2 ]] || { echo "a missing data folder gave exit $code"; exit 1; }
echo ok
