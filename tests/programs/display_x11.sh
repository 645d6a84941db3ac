#!/usr/bin/env bash
# Full screen and window switched at run time from the options dialog, in a real window under
# Xvfb (1024x768x24) with the mouse driven through X: the game starts in full screen, the full
# screen box turns it into a window and back, and each time the log names the switch and the
# window shows the title screen and the dialog again (textures and layers came back). The
# settings file written at the end holds the last state. Alt+Enter on the title screen
# switches the same way and leaves the main menu as it was.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
source "$SRC/tests/programs/x_server.bash"
begin_game_x_test display_x11 "$BUILD" "$SRC"
fail() { echo "$*"; exit 1; }

cd "$WORK"
ln -s "$GAME/orbelune.pak" orbelune.pak
printf 'fullscreen=1\nwidescreencorrection=0\n' > orbelune.cfg
"$GAME/orbelune" > stdout.txt 2> stderr.txt &
GAME_PID=$!
WINDOW=$(find_window 20 '^Orbelune v1\.03$')
[ -n "$WINDOW" ] || fail "no game window"
log() { iconv -f CP1250 -t UTF-8 orbelune.log; }
for _ in $(seq 1 120); do
  [ -e orbelune.log ] && [ "$(log | grep -c 'Rendertextúra létrehozása')" -ge 2 ] && break
  sleep 0.5
done
sleep 4

# A design point (1024 x 768) clicked where the window shows it, whatever its size and place.
click() {
  local geometry x y w h
  geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
  x=$(sed -n 's/^X=//p' <<< "$geometry"); y=$(sed -n 's/^Y=//p' <<< "$geometry")
  w=$(sed -n 's/^WIDTH=//p' <<< "$geometry"); h=$(sed -n 's/^HEIGHT=//p' <<< "$geometry")
  xdotool mousemove $((x + $1 * w / 1024)) $((y + $2 * h / 768)) click 1
  sleep 2
}
shows() {  # NAME [logo]: the window shows the title's logo and the options dialog (or the logo only)
  "$WORK/x11_snapshot" "$WINDOW" "$1.png"
  local size w h
  size=$(xdotool getwindowgeometry --shell "$WINDOW")
  w=$(sed -n 's/^WIDTH=//p' <<< "$size"); h=$(sed -n 's/^HEIGHT=//p' <<< "$size")
  local v
  v=$("$WORK/png_region" "$1.png" $((100 * w / 1024)) $((60 * h / 768)) $((800 * w / 1024)) $((60 * h / 768)))
  [ "$v" -gt 30 ] || fail "$1: no logo ($v)"
  [ "${2:-}" = logo ] && return
  v=$("$WORK/png_region" "$1.png" $((350 * w / 1024)) $((250 * h / 768)) $((300 * w / 1024)) $((200 * h / 768)))
  [ "$v" -gt 30 ] || fail "$1: no dialog ($v)"
}
alt_enter() {  # Alt+Enter on the title screen: the same switch, and the menu stays as it was
  xdotool mousemove --window "$WINDOW" 10 10 key alt+Return
  sleep 2
}
switches() { log | grep -c "Képernyőmód váltás: $1" || true; }

click 511 381   # options
shows fullscreen
click 511 436   # the full screen box: to a window
[ "$(switches 'FullScreen -> Windowed')" -eq 1 ] || fail "no switch to a window in the log"
log | grep "### Beállított képernyőmód: .*, Ablakos mód" >/dev/null || fail "no window mode in the log"
shows window
click 511 436   # and back to full screen
[ "$(switches 'Windowed -> FullScreen')" -eq 1 ] || fail "no switch to full screen in the log"
log | grep "### Beállított képernyőmód: .*, Teljes képernyős mód" >/dev/null || fail "no full screen mode in the log"
shows fullscreen_again
click 511 436   # a window once more, kept at the end
shows window_again
click 511 526   # OK
alt_enter       # to full screen by the key
[ "$(switches 'Windowed -> FullScreen')" -eq 2 ] || fail "Alt+Enter did not switch to full screen"
shows alt_fullscreen logo
alt_enter       # and back to a window
[ "$(switches 'FullScreen -> Windowed')" -eq 3 ] || fail "Alt+Enter did not switch to a window"
shows alt_window logo
click 511 469   # quit
click 445 404   # yes
set +e; timeout 30 tail --pid="$GAME_PID" -f /dev/null; wait "$GAME_PID"; CODE=$?; set -e
GAME_PID=""
[ "$CODE" -eq 0 ] || { cat stderr.txt; fail "exit code $CODE"; }
grep -q "^fullscreen=0" orbelune.cfg || fail "the settings do not keep the window"
if log | grep '^\*\*\* ' >/dev/null; then log | grep '^\*\*\* '; fail "errors logged"; fi
echo "display switch under X ok"
