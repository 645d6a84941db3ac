#!/usr/bin/env bash
# The game runs once per installation: a second copy exits 0 at once, says so on stderr and writes
# no log; the first copy, with a window on SDL's dummy video driver (no X server), takes a
# termination signal as a close of its window and ends with the graphics shutdown, the settings
# file, the run summary and the footer.
set -euo pipefail
GAME="$1"; BUILD="$2"
WORK="$BUILD/test-work/single_instance"
rm -rf "$WORK"; mkdir -p "$WORK/first" "$WORK/second" "$WORK/run"
ln -s "$GAME/orbelune.pak" "$WORK/first/orbelune.pak"
export XDG_RUNTIME_DIR="$WORK/run"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"

cd "$WORK/first"
"$GAME/orbelune" &
FIRST=$!
for _ in $(seq 1 100); do
  [ -s orbelune.log ] && break
  sleep 0.05
done
cd "$WORK/second"
timeout 5 "$GAME/orbelune" 2> stderr.txt
[ ! -e orbelune.log ] || { echo "second copy wrote a log"; exit 1; }
grep -q "already running" stderr.txt || { echo "the second copy said nothing"; cat stderr.txt; exit 1; }
kill -0 "$FIRST"   # the first copy is undisturbed
kill -TERM "$FIRST"
wait "$FIRST"
cd "$WORK/first"
LOG=orbelune.log
head -c 40 "$LOG" | iconv -f CP1250 -t UTF-8 | grep -q "^<-- Naplózás kezdete"
iconv -f CP1250 -t UTF-8 "$LOG" | grep "\] InvalidateDeviceObjects\.\.\.$" >/dev/null
iconv -f CP1250 -t UTF-8 "$LOG" | grep "^--- Kilépés" >/dev/null
iconv -f CP1250 -t UTF-8 "$LOG" | grep "^ Átlag FPS: " >/dev/null
tail -c 60 "$LOG" | iconv -f CP1250 -t UTF-8 | grep -q -- "-->$"
[ "$(tail -c 1 "$LOG" | od -An -c | tr -d ' ')" = ">" ]
grep -q "^resolution=1024x768$" orbelune.cfg
echo "single instance ok"
