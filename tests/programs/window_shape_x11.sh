#!/usr/bin/env bash
# A window keeps the 4:3 picture: a 1280 x 960 window chosen for a 1024 x 768 screen is made to
# fit the screen; made wider than 4:3, the window shows the picture between black bars at its
# sides, and a click on the picture still finds the control under it (the title's Quit, Yes).
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
source "$SRC/tests/programs/x_server.bash"
begin_game_x_test window_shape_x11 "$BUILD" "$SRC"
fail() { echo "$*"; exit 1; }
cd "$WORK"
ln -s "$GAME/orbelune.pak" orbelune.pak
printf 'fullscreen=0\nresolution=1280x960\nlang=eng\n' > orbelune.cfg
"$GAME/orbelune" > stdout.txt 2> stderr.txt &
GAME_PID=$!
# The window found first may be one that the start-up throws away again (a busy machine shows
# it long enough to be found): it is looked up again until its size can be read.
# The title screen first: by then the window is the one that stays.
for _ in $(seq 1 200); do
  iconv -f CP1250 -t UTF-8 orbelune.log 2> /dev/null | grep -q "titlescreen" && break
  sleep 0.3
done
W=""
for _ in $(seq 1 20); do
  WINDOW=$(find_window 30 '^Orbelune v1\.03$')
  [ -n "$WINDOW" ] || fail "no game window"
  sleep 1
  read -r W H < <(xdotool getwindowgeometry "$WINDOW" 2> /dev/null |
    awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}') && [ -n "$W" ] && break
done
[ -n "$W" ] || fail "the game window's size cannot be read"
[ "$W" -le 1024 ] && [ "$H" -le 768 ] || fail "the window is ${W}x$H on a 1024x768 screen"
xdotool windowsize "$WINDOW" 1000 500
sleep 6
"$WORK/x11_snapshot" "$WINDOW" wide.png
# 500 high: the picture is 666 wide, the bars 167 wide at each side.
[ "$("$WORK/png_region" wide.png 0 0 160 500)" -le 10 ] || fail "no black bar at the left"
[ "$("$WORK/png_region" wide.png 840 0 160 500)" -le 10 ] || fail "no black bar at the right"
[ "$("$WORK/png_region" wide.png 200 0 600 500)" -gt 30 ] || fail "no picture between the bars"
# The title's Quit (design 511, 469) and the question's Yes (445, 404), through the bars' scale.
click_design() {
  xdotool mousemove --window "$WINDOW" $((167 + $1 * 666 / 1024)) $(($2 * 500 / 768))
  sleep 0.3; xdotool click 1; sleep 1.5
}
click_design 511 469
click_design 445 404
set +e; timeout 30 tail --pid="$GAME_PID" -f /dev/null; wait "$GAME_PID"; CODE=$?; set -e
GAME_PID=""
[ "$CODE" -eq 0 ] || fail "exit code $CODE"
iconv -f CP1250 -t UTF-8 orbelune.log | tail -n1 | grep -q "^<-- Naplózás vége" || fail "no log footer"
echo "window_shape_x11: fitted to the screen, letterboxed, clicks land on the picture"
