#!/usr/bin/env bash
# The AppStream screenshots, taken from scripted runs of the real game on SDL's offscreen driver:
#   tools/screenshots.sh GAME_DIR OUT_DIR        (the build runs it as the target orbelune_screenshots)
# GAME_DIR is a game folder (build/game: the game, orbelune-autoplay and the archive); OUT_DIR
# gets title.png, setup.png, map.png and battle.png, the names dist/install.cmake lists with their
# captions. The new game and its battle are the scripted game of tests/programs/every_screen.txt
# (seed 7: three players on the medium map, the human's fighters against the space monster),
# taken up to the battle with only its setup and battle pictures; the mid-game map is a
# four-player game that orbelune-autoplay played to game turn 40 and saved, loaded in the game.
# The same build gives the same pictures. Exit 0 when all four were written.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: tools/screenshots.sh GAME_DIR OUT_DIR" >&2; exit 2; }
GAME="$(cd "$1" && pwd)"
SRC="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$2"
OUT="$(cd "$2" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# The game runs from a folder of its own beside the archive: settings, log and saves stay there.
ln -s "$GAME/orbelune.pak" "$WORK/orbelune.pak"
printf 'fullscreen=0\nlang=eng\n' > "$WORK/orbelune.cfg"
"$GAME/orbelune-autoplay" --players 4 --size medium --seed 3 --max-turns 41 --save "$WORK/midgame.dat" \
  --save-turn 40 > /dev/null

{
  # The splash skipped, the title screen once its logo has settled, the cursor out of the way.
  printf '%s\n' 'until scene 5' 'key Escape' 'wait 20' 'key Escape' 'wait 20' 'key Escape' \
    'until scene 100' 'move 980 420' 'wait 250' 'shot title.png'
  # The scripted game from its seed to the battle window closed, with only two pictures: the
  # setup screen just before its start button is clicked, the battle window once it is open.
  sed -n '/^seed 7$/,/^expect fleet 70 8 0 5 0$/p' "$SRC/tests/programs/every_screen.txt" |
    awk '/^shot / || /^#/ || /^$/ { next }
         /^click 892 724$/ { print "move 980 420"; print "wait 2"; print "shot setup.png" }
         { print }
         /^expect popup 2$/ { print "shot battle.png" }'
  # The mid-game map.
  printf '%s\n' "load $WORK/midgame.dat" 'until scene 1000' 'move 1000 10' 'wait 300' 'shot map.png'
} > "$WORK/screenshots.txt"

(cd "$WORK" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$WORK" \
  "$GAME/orbelune" --script "$WORK/screenshots.txt" --shots "$OUT" > "$WORK/stdout.txt" 2> "$WORK/stderr.txt") \
  || { echo "screenshots.sh: the scripted run failed:" >&2; cat "$WORK/stderr.txt" >&2; exit 1; }
for shot in title setup map battle; do
  [ -s "$OUT/$shot.png" ] || { echo "screenshots.sh: no $shot.png" >&2; exit 1; }
done
echo "screenshots.sh: title.png setup.png map.png battle.png in $OUT"
