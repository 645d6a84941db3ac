#!/usr/bin/env bash
# The autosave and the title's Continue, on SDL's offscreen driver: a new game (one human, one
# computer) whose first turn is ended with E writes savegame/autosave.dat at the start of the
# human's next turn; the program is left through the menus. Later starts (in English and in
# Hungarian) find Continue usable above New game, its tooltip naming the turn and the players;
# it loads the autosave into the game scene, in the same turn and with the same world (the saved
# hash, printed by both runs, must be equal). Without an autosave Continue does nothing.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/autosave"
rm -rf "$WORK"; mkdir -p "$WORK"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ORBELUNE_NONINTERACTIVE=1 XDG_RUNTIME_DIR="$WORK"

SKIP_SPLASH='until scene 5
wait 2
key Escape
wait 20
key Escape
wait 20
key Escape
wait 20
until scene 100
wait 60'

cat > "$WORK/play.txt" << SCRIPT
$SKIP_SPLASH
click 511 249            # Continue: no autosave yet, nothing happens
wait 30
expect scene 100
seed 12345               # the same world every run
click 511 293            # new game
until scene 500
wait 60
click 892 724            # start
until scene 1000
wait 300
key Enter                # the tip of the day
wait 40
expect popup -1
key E                    # the first turn ends; the computer plays
wait 300
expect player 0
expect turn 1
print savedhash
key Escape               # the in-game menu, leave, yes
wait 40
click 428 427
wait 40
click 362 361
until scene 100
wait 60
shot title_continue.png
click 511 469            # quit
wait 40
click 445 404
wait 300
SCRIPT

cat > "$WORK/continue.txt" << SCRIPT
$SKIP_SPLASH
move 511 249
wait 80
expect mouseover 1025
shot continue_tooltip.png
click 511 249            # Continue
until scene 1000
wait 60
expect turn 1
expect player 0
print savedhash
SCRIPT

# One game is played (in English); it is continued in both languages.
PLAY="$WORK/play"; mkdir -p "$PLAY/shots"
ln -s "$GAME/orbelune.pak" "$PLAY/orbelune.pak"
printf 'fullscreen=0\nlang=eng\n' > "$PLAY/orbelune.cfg"
(cd "$PLAY" && "$GAME/orbelune" --script "$WORK/play.txt" --shots "$PLAY/shots" > play.txt 2> play_err.txt) \
  || { echo "play: exit $?"; cat "$PLAY/play_err.txt" "$PLAY/play.txt"; exit 1; }
[ -s "$PLAY/savegame/autosave.dat" ] || { echo "no autosave"; ls -l "$PLAY/savegame"; exit 1; }
head -c 4 "$PLAY/savegame/autosave.dat" | grep -q SAVE || { echo "autosave without signature"; exit 1; }
saved=$(grep '^savedhash' "$PLAY/play.txt")
for lang in eng hun; do
  RUN="$WORK/$lang"; mkdir -p "$RUN/shots"
  ln -s "$GAME/orbelune.pak" "$RUN/orbelune.pak"
  cp -r "$PLAY/savegame" "$RUN/savegame"
  printf 'fullscreen=0\nlang=%s\n' "$lang" > "$RUN/orbelune.cfg"
  (cd "$RUN" && "$GAME/orbelune" --script "$WORK/continue.txt" --shots "$RUN/shots" > continue.txt 2> continue_err.txt) \
    || { echo "$lang continue: exit $?"; cat "$RUN/continue_err.txt" "$RUN/continue.txt"; exit 1; }
  loaded=$(grep '^savedhash' "$RUN/continue.txt")
  [ -n "$saved" ] && [ "$saved" = "$loaded" ] || { echo "$lang: played $saved, continued $loaded"; exit 1; }
  iconv -f CP1250 -t UTF-8 "$RUN/orbelune.log" | grep -q -- '^--- Kilépés$' || { echo "$lang: log without its summary"; exit 1; }
done
echo "autosave: written at a turn's start, continued with the same world (eng, hun)"
