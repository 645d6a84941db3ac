#!/usr/bin/env bash
# The game on SDL's offscreen driver, driven by a script: start-up, splash and loading up to the
# title screen; the main menu's options dialog opened and closed; quitting confirmed with the
# yes button, after which the program ends by itself with exit code 0 and a complete log. The
# screenshots show the panel and the dialogs where they lie, in English and in Hungarian. A
# script whose expectation fails ends with 1 and names its line; an unreadable one with 2.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/scenes"
rm -rf "$WORK"; mkdir -p "$WORK"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ORBELUNE_NONINTERACTIVE=1 XDG_RUNTIME_DIR="$WORK"
cc -O "$SRC/tests/programs/png_region.c" -o "$WORK/png_region" -lpng

cat > "$WORK/menu.txt" << 'SCRIPT'
until scene 100
wait 60
expect subscene 2
expect panel 0
shot menu.png
move 511 381           # the options button
wait 1
expect mouseover 1022
click 511 381
wait 8
shot options_growing.png
wait 40
expect popup 13
shot options.png
click 40 40            # outside the dialog: cancelled
wait 40
expect popup -1
click 511 469          # quit
wait 40
expect popup 18
shot quit.png
click 445 404          # yes
wait 300
SCRIPT

brightest() { "$WORK/png_region" "$@"; }
lit() {  # FILE X Y W H: something is drawn there
  local v; v=$(brightest "$@")
  [ "$v" -gt 30 ] || { echo "$1: black at $2,$3 ${4}x$5 ($v)"; exit 1; }
}
dimmer() {  # DIMMED UNDIMMED X Y W H: the first picture is darker there
  local a b; a=$(brightest "$1" "${@:3}"); b=$(brightest "$2" "${@:3}")
  [ "$a" -lt "$b" ] || { echo "$1: not dimmed at $3,$4 ${5}x$6 ($a, undimmed $b)"; exit 1; }
}

for lang in eng hun; do
  RUN="$WORK/$lang"; mkdir -p "$RUN/shots"
  ln -s "$GAME/orbelune.pak" "$RUN/orbelune.pak"
  printf 'fullscreen=0\nlang=%s\n' "$lang" > "$RUN/orbelune.cfg"
  (cd "$RUN" && "$GAME/orbelune" --script "$WORK/menu.txt" --shots "$RUN/shots" > stdout.txt 2> stderr.txt) \
    || { echo "$lang: exit $?"; cat "$RUN/stderr.txt"; exit 1; }
  S="$RUN/shots"
  lit "$S/menu.png" 380 265 260 230       # the menu panel
  lit "$S/menu.png" 0 100 300 500         # the title screen beside it
  lit "$S/options.png" 340 230 340 300    # the options dialog over the panel
  lit "$S/options_growing.png" 300 250 420 260
  dimmer "$S/options.png" "$S/menu.png" 1000 700 20 60   # the title screen dimmed under the dialog
  lit "$S/quit.png" 370 350 280 60        # the question and its buttons
  iconv -f CP1250 -t UTF-8 "$RUN/orbelune.log" > "$RUN/log.txt"
  grep -q "^--- Kilépés$" "$RUN/log.txt" || { echo "$lang: no run summary"; exit 1; }
  tail -n1 "$RUN/log.txt" | grep -q "^<-- Naplózás vége: " || { echo "$lang: no footer"; exit 1; }
  if grep -q '^\*\*\* ' "$RUN/log.txt"; then echo "$lang: errors logged"; grep '^\*\*\* ' "$RUN/log.txt"; exit 1; fi
done

# A failing expectation names its line and ends with 1; a word nobody knows ends with 2 before
# the game starts.
run_faulty() {  # NAME CODE TEXT-ON-STDERR SCRIPT-LINES
  local dir="$WORK/faults/$1"; mkdir -p "$dir"
  ln -s "$GAME/orbelune.pak" "$dir/orbelune.pak"
  printf "$4" > "$dir/script.txt"
  set +e
  (cd "$dir" && "$GAME/orbelune" --script script.txt 2> stderr.txt); local code=$?
  set -e
  [ "$code" -eq "$2" ] || { echo "$1: exit $code"; cat "$dir/stderr.txt"; exit 1; }
  grep -q "$3" "$dir/stderr.txt" || { echo "$1:"; cat "$dir/stderr.txt"; exit 1; }
}
run_faulty expectation 1 "line 3: expected scene 500, found 100" 'until scene 100\n# a comment\nexpect scene 500\n'
run_faulty word 2 "line 2" 'wait 5\nwiggle 3\n'
[ ! -e "$WORK/faults/word/orbelune.log" ] || { echo "a script that cannot be read still started the game"; exit 1; }
echo "scenes ok"
