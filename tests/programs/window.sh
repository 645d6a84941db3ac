#!/usr/bin/env bash
# The game under Xvfb (1024x768x24): it opens its window, a second copy started meanwhile
# exits at once without a log and brings the first one's window to the front (over another
# window, by the X stacking order), and closing the window (as a window manager's close button
# does) ends the run with exit code 0, the settings file written and the log complete from
# its header through the system report, the display set-up and the run summary to its footer.
# Then nine more starts in a row: each one shows a real window on the X server.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/window"
STARTS=10
rm -rf "$WORK"; mkdir -p "$WORK/first" "$WORK/second" "$WORK/run"
ln -s "$GAME/orbelune.pak" "$WORK/first/orbelune.pak"
export XDG_RUNTIME_DIR="$WORK/run"
unset SDL_VIDEODRIVER

source "$SRC/tests/programs/x_server.bash"
GAME_PID=""
STOP_ON_EXIT=(GAME_PID)
start_x_server "$WORK" "$SRC"

# Starts the game in the current folder and waits until its window is mapped on the X server.
start_game() {
  "$GAME/orbelune" > stdout.txt 2> stderr.txt &
  GAME_PID=$!
  WINDOW=$(find_window 20 '^Orbelune v1\.03$')
  [ -n "$WINDOW" ] && return 0
  echo "start $1: no game window"; cat stderr.txt; [ -f orbelune.log ] && iconv -f CP1250 -t UTF-8 orbelune.log
  exit 1
}

# Closes the window as a window manager does and expects a clean end.
close_game() {
  "$WORK/x11_close" "$WINDOW"
  set +e; timeout 20 tail --pid="$GAME_PID" -f /dev/null; wait "$GAME_PID"; CODE=$?; set -e
  GAME_PID=""
  [ "$CODE" -eq 0 ] || { echo "start $1: exit code $CODE"; cat stderr.txt; exit 1; }
}

cd "$WORK/first"
start_game 1

# Another window over the game's; the second copy brings the game's back to the top of the stack.
top_window() { xwininfo -root -children | grep -E '^ +0x' | head -n1 | awk '{print $1}'; }  # top first
xmessage -geometry 300x100+50+50 "on top" &
COVER_PID=$!
STOP_ON_EXIT=(GAME_PID COVER_PID)
wait_until 10 sh -c '[ "$(xwininfo -root -children | grep -c "xmessage")" -gt 0 ]' || { echo "no cover window"; exit 1; }
sleep 0.5
[ "$(top_window)" != "$(printf "0x%x" "$WINDOW")" ] || { echo "the game's window is on top before"; exit 1; }

cd "$WORK/second"
timeout 5 "$GAME/orbelune" 2> stderr.txt
[ ! -e orbelune.log ] || { echo "second copy wrote a log"; exit 1; }
grep -q "already running" stderr.txt || { echo "the second copy said nothing"; cat stderr.txt; exit 1; }
kill -0 "$GAME_PID"   # the first copy is undisturbed
wait_until 5 sh -c "[ \"\$(xwininfo -root -children | grep -E '^ +0x' | head -n1 | awk '{print \$1}')\" = $(printf '0x%x' "$WINDOW") ]" \
  || { echo "the game's window was not raised"; xwininfo -root -children; exit 1; }
kill "$COVER_PID"; COVER_PID=""

sleep 1.5             # let it run some frames
cd "$WORK/first"
close_game 1

cd "$WORK/first"
iconv -f CP1250 -t UTF-8 orbelune.log > log.txt
expect_line() { grep -q -- "$1" log.txt || { echo "missing in the log: $1"; cat log.txt; exit 1; }; }
head -n1 log.txt | grep -q "^<-- Naplózás kezdete: \[" || { echo "no header"; exit 1; }
expect_line "^ Program neve: \[Orbelune v1.03\]$"
expect_line "^--- Rendszerinfomációk$"
expect_line "^ Fizikai processzorok száma: [0-9]"
expect_line "^ Operációs rendszer: Linux "
expect_line "^ DirectX verzió: 8.1$"
expect_line "^ Driver: \[x11\]$"
expect_line "^--- Videokártya információk$"
expect_line "^ Maximális textúraméret: "
expect_line "^--- Felbontások és formátumok$"
expect_line "^ Eredeti felbontás: 1024x768@[0-9]*, Formátum: X8R8G8B8 - 32 bit$"
expect_line "^ WideScreenCorrection: nem ajánlott$"
expect_line "^--- Folyamat$"
expect_line "\] Beállítandó felbontás: Felbontás: 1024x768@[0-9]*, Formátum: X8R8G8B8 - 32 bit, Teljes képernyős mód, VSync: Ki, WideScreenCorrection: Ki$"
expect_line "\] RestoreDeviceObjects\.\.$"
expect_line "\] InvalidateDeviceObjects\.\.\.$"
expect_line "^--- Kilépés$"
expect_line "^ Futásidő: 0 óra 0 perc [0-9]* másodperc$"
expect_line "^ Max. FPS: [0-9]*\.[0-9]$"
expect_line "^ Átlag FPS: [0-9]*\.[0-9]$"
if grep -q "Kritikus hiba" log.txt; then echo "fatal error logged"; cat log.txt; exit 1; fi
tail -n1 log.txt | grep -q "^<-- Naplózás vége: \[.*\] -->$" || { echo "no footer"; exit 1; }
[ "$(tail -c 1 orbelune.log)" = ">" ] || { echo "footer not last"; exit 1; }

grep -q "^resolution=1024x768$" orbelune.cfg
grep -q "^fullscreen=1$" orbelune.cfg
grep -q "^lang=eng$" orbelune.cfg

for start in $(seq 2 "$STARTS"); do
  mkdir -p "$WORK/start$start"; cd "$WORK/start$start"; ln -s "$GAME/orbelune.pak" orbelune.pak
  start_game "$start"
  close_game "$start"
  iconv -f CP1250 -t UTF-8 orbelune.log | grep -q "^ Driver: \[x11\]$" || { echo "start $start: not on X"; exit 1; }
done
echo "window ok ($STARTS starts)"
