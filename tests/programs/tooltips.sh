#!/usr/bin/env bash
# Tooltips in the running game, in Hungarian, driven by a script: a new game from the title
# screen, the end-turn button's tooltip expected word for word as the language file has it
# (the script is UTF-8, the game's texts Windows-1250) and printed back in UTF-8; then none over
# an empty spot once the box has faded. Leaves a picture of the box at the bottom right corner.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/tooltips_program"
rm -rf "$WORK"; mkdir -p "$WORK/shots"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ORBELUNE_NONINTERACTIVE=1 XDG_RUNTIME_DIR="$WORK"

endturn=$(sed -n 's/^tt_endturn=//p' "$SRC/assets/lang/lang_hun.txt")
[ -n "$endturn" ] || { echo "no tt_endturn in lang_hun.txt"; exit 1; }

cat > "$WORK/tooltips.txt" << SCRIPT
until scene 100
wait 60
click 511 293          # new game
until scene 500
wait 60
click 892 724          # start
until scene 1000
wait 200
$(for i in 1 2 3 4 5 6 7 8; do printf 'click 5 5 right\nwait 40\n'; done)
expect popup -1
move 1015 745          # the end-turn button, at the bottom right corner
wait 3
expect mouseover 1002
wait 25
expect tooltip $endturn
print tooltip
shot endturn.png
move 1020 200          # beside the panels
wait 25
expect tooltip
print tooltip
SCRIPT

ln -s "$GAME/orbelune.pak" "$WORK/orbelune.pak"
printf 'fullscreen=0\nlang=hun\n' > "$WORK/orbelune.cfg"
(cd "$WORK" && "$GAME/orbelune" --script tooltips.txt --shots shots > stdout.txt 2> stderr.txt) \
  || { echo "exit $?"; cat "$WORK/stderr.txt"; exit 1; }
printf 'tooltip %s\ntooltip \n' "$endturn" > "$WORK/want.txt"
diff "$WORK/want.txt" "$WORK/stdout.txt" || { echo "printed tooltips differ"; exit 1; }
[ -s "$WORK/shots/endturn.png" ] || { echo "no picture"; exit 1; }
echo "tooltips ok"
