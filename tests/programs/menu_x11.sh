#!/usr/bin/env bash
# The game under Xvfb (1024x768x24) in a real window, driven through X as a player would: it
# reaches the title screen (the window shows the menu panel), opens the options dialog with the
# mouse (the window shows it) and closes it with a click beside it, opens the quit question
# with the quit button and answers yes; the program then ends by itself with exit code 0 and a
# complete log.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
source "$SRC/tests/programs/x_server.bash"
begin_game_x_test menu_x11 "$BUILD" "$SRC"

cd "$WORK"
ln -s "$GAME/orbelune.pak" orbelune.pak
"$GAME/orbelune" > stdout.txt 2> stderr.txt &
GAME_PID=$!
WINDOW=$(find_window 20 '^Orbelune v1\.03$')
[ -n "$WINDOW" ] || { echo "no game window"; exit 1; }

# The title screen's layers are made once everything is loaded; then it fades in and the
# panel slides in (under a second of game time).
for _ in $(seq 1 120); do
  [ -e orbelune.log ] && [ "$(iconv -f CP1250 -t UTF-8 orbelune.log | grep -c 'Rendertextúra létrehozása')" -ge 2 ] && break
  sleep 0.5
done
sleep 4
click() { xdotool mousemove "$1" "$2" click 1; sleep 2; }
lit() {  # SHOT X Y W H: something is drawn there in the window's picture
  local v; v=$("$WORK/png_region" "$@")
  [ "$v" -gt 30 ] || { echo "$1: black at $2,$3 ${4}x$5 ($v)"; exit 1; }
}
"$WORK/x11_snapshot" "$WINDOW" menu.png
lit menu.png 380 265 260 230    # the menu panel
click 511 381   # options
"$WORK/x11_snapshot" "$WINDOW" options.png
lit options.png 340 180 20 100  # the dialog is wider than the panel
click 40 40     # beside the dialog: closed
click 511 469   # quit
click 445 404   # yes
set +e; timeout 30 tail --pid="$GAME_PID" -f /dev/null; wait "$GAME_PID"; CODE=$?; set -e
GAME_PID=""
[ "$CODE" -eq 0 ] || { echo "exit code $CODE"; cat stderr.txt; exit 1; }
iconv -f CP1250 -t UTF-8 orbelune.log > log.txt
grep -q "^--- Kilépés$" log.txt || { echo "no run summary"; exit 1; }
tail -n1 log.txt | grep -q "^<-- Naplózás vége: \[.*\] -->$" || { echo "no footer"; exit 1; }
echo "menu under X ok"
