#!/usr/bin/env bash
# The menus on SDL's offscreen driver, driven by scripts, in English and in Hungarian:
# 1. Alt+Enter to full screen and back while the files load (the title screen is whole after
#    it); the title screen's options: both volumes moved by their arrows and the music knob
#    dragged, OK; the credits started and skipped; quit. The settings file written at the end
#    holds the volumes.
# 2. a game in progress saved by the autoplay tool into slot 3 (save04.dat), chosen in the
#    main menu's load dialog and loaded: the loaded world hashes like the saved one (before
#    the game scene starts the turn again), and the game runs.
# The screenshots of every screen and dialog are left in the work folder for a look.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/menus"
rm -rf "$WORK"; mkdir -p "$WORK"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ORBELUNE_NONINTERACTIVE=1 XDG_RUNTIME_DIR="$WORK"
cc -O "$SRC/tests/programs/png_region.c" -o "$WORK/png_region" -lpng
fail() { echo "$*"; exit 1; }
lit() {  # FILE X Y W H: something is drawn there
  local v; v=$("$WORK/png_region" "$@")
  [ "$v" -gt 30 ] || fail "$1: black at $2,$3 ${4}x$5 ($v)"
}

# The options dialog lies at (328, 219); the music slider's track at (391, 311), 240 wide.
cat > "$WORK/options.txt" << 'SCRIPT'
until scene 10
wait 5
key Alt+Enter          # full screen and back while the files load
expect fullscreen 1
wait 5
key Alt+Enter
expect fullscreen 0
until scene 100
wait 60
expect panel 0
shot title.png
click 511 381          # options
wait 40
expect popup 13
expect volume 50 50
click 657 323          # music up
click 364 384          # sound down
wait 2
expect volume 60 40
shot options.png
move 534 316           # the music knob (at 60)
wait 1
expect mouseover 630
press left
move 451 316           # a quarter of the track
wait 2
release left
wait 1
expect volume 25 40
click 511 526          # OK
wait 40
expect popup -1
click 511 425          # credits
wait 40
expect panel none
wait 215
shot credits.png
click 300 600          # skip: the page shows at once, then the credits end
wait 120
expect panel 0
click 511 469          # quit
wait 40
expect popup 18
click 445 404          # yes
wait 300
SCRIPT

# The load dialog lies at (311, 161): row 3 at y 367, the load button at (435, 584).
cat > "$WORK/load.txt" << 'SCRIPT'
until scene 100
wait 60
click 511 337          # load
wait 40
expect popup 15
expect slot -1
click 511 279          # row 1: empty, the choice stays
wait 1
expect slot -1
click 511 367          # row 3
wait 1
expect slot 3
shot load.png
click 435 584          # load
until scene 350
wait 1                 # the load-game scene has read the slot
print savedhash
until scene 1000
expect scene 1000
wait 120
shot game.png
SCRIPT

# A game between computer players, saved in its fifth turn.
REPORT=$("$GAME/orbelune-autoplay" --players 4 --seed 5 --save "$WORK/game.dat" --save-turn 5)
WANT=$(printf '%s\n' "$REPORT" | sed -n 's/.*"save_hash":"\([0-9a-f]*\)".*/\1/p')
[ -n "$WANT" ] || fail "no save from the autoplay tool: $REPORT"

for lang in eng hun; do
  RUN="$WORK/$lang"; mkdir -p "$RUN/shots" "$RUN/savegame"
  ln -s "$GAME/orbelune.pak" "$RUN/orbelune.pak"
  printf 'fullscreen=0\nlang=%s\n' "$lang" > "$RUN/orbelune.cfg"
  for script in options load; do
    [ "$script" = load ] && cp "$WORK/game.dat" "$RUN/savegame/save04.dat"
    (cd "$RUN" && "$GAME/orbelune" --script "$WORK/$script.txt" --shots "$RUN/shots" > "$script.out" 2> "$script.err") \
      || { code=$?; cat "$RUN/$script.err"; fail "$lang $script: exit $code"; }
    if [ "$script" = options ]; then
      grep -q "^musicvolume=25" "$RUN/orbelune.cfg" || fail "$lang: the music volume was not kept"
      grep -q "^soundvolume=40" "$RUN/orbelune.cfg" || fail "$lang: the sound volume was not kept"
    fi
  done
  grep -qx "savedhash $WANT" "$RUN/load.out" || fail "$lang: loaded $(cat "$RUN/load.out"), saved $WANT"
  S="$RUN/shots"
  lit "$S/title.png" 100 60 800 60     # the logo
  lit "$S/options.png" 350 250 300 200
  lit "$S/credits.png" 200 350 600 80  # a credits page
  lit "$S/load.png" 330 180 360 400
  lit "$S/game.png" 0 0 850 680
  iconv -f CP1250 -t UTF-8 "$RUN/orbelune.log" > "$RUN/log.txt"
  if grep -q '^\*\*\* ' "$RUN/log.txt"; then grep '^\*\*\* ' "$RUN/log.txt"; fail "$lang: errors logged"; fi
done
echo "menus ok"
