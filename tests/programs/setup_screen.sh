#!/usr/bin/env bash
# The new-game setup screen driven by scripts on SDL's offscreen driver. A seeded game: from the
# title screen to four players with typed names, one of them with another race, credo and two
# traits, a large dense map, Start; the game scene holds exactly that set-up, and a second run
# of the same script generates the same world. Then the screen and each of its popups with
# eight players and long names, in English and Hungarian, as screenshots that are checked for
# their parts and left in the work folder to be looked at.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/setup_screen"
rm -rf "$WORK"; mkdir -p "$WORK"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ORBELUNE_NONINTERACTIVE=1 XDG_RUNTIME_DIR="$WORK"
cc -O "$SRC/tests/programs/png_region.c" -o "$WORK/png_region" -lpng

# Row p's corner is (52 + 318 (p mod 2), 75 + 150 (p div 2)); the race creation window's corner
# is (93, 53). A click's command runs in the frame after it, hence a wait before what follows.
row_x() { echo $((52 + 318 * ($1 % 2) + $2)); }
row_y() { echo $((75 + 150 * ($1 / 2) + $2)); }
past_splash() {  # the splash pictures skipped (Escape while they show), then the title screen
  echo "until scene 5"; echo "wait 2"
  for _ in 1 2 3; do echo "key Escape"; echo "wait 20"; done
  echo "until scene 100"; echo "wait 60"; echo "expect popup -1"
}
name() {  # ROW TEXT [END]: the row's name emptied and typed anew, ended by Enter or END
  echo "click $(row_x "$1" 153) $(row_y "$1" 17)"; echo "wait 1"; echo "key End"
  for _ in $(seq 1 20); do echo "key Backspace"; done
  echo "type $2"; echo "${3:-key Enter}"; echo "wait 1"
}

{
  past_splash
  cat << 'SCRIPT'
seed 20240607
click 511 293            # new game
until scene 500
wait 60
expect players 2
click 205 288            # add a human: row 2
wait 2
click 523 318            # add a computer: row 3
wait 2
expect players 4
expect human 2 1
expect human 3 0
SCRIPT
  name 0 "Árvíztűrő Anna"
  name 1 "Zord"
  name 2 "Béla" "click 700 700"   # a click elsewhere also ends the edit
  name 3 "Gép Négy"
  cat << 'SCRIPT'
expect name 0 Árvíztűrő Anna
expect name 1 Zord
expect name 2 Béla
expect name 3 Gép Négy
click 257 166            # row 0's settings: the race creation window
wait 40
expect popup 11
SCRIPT
  for _ in $(seq 1 7); do echo "click 337 166"; echo "wait 1"; done   # race down to 0, twice refused
  cat << 'SCRIPT'
click 686 166            # up twice: insectoid
wait 1
click 686 166
wait 1
expect race 0 2
expect credo 0 3
SCRIPT
  for _ in $(seq 1 6); do echo "click 337 274"; echo "wait 1"; done   # credo down to expansionist
  cat << 'SCRIPT'
click 686 274            # and up once: warmonger
wait 1
expect credo 0 1
expect race 0 2
click 245 645            # clear the traits
wait 1
click 245 475            # natural armour
wait 1
click 245 601            # eternal race
wait 1
expect trait 0 3 1
expect trait 0 6 1
expect trait 0 0 0
expect trait 0 19 0
click 512 692            # OK
wait 40
expect popup -1
click 808 142            # large
wait 1
click 808 364            # dense
wait 1
expect mapsize 24 20
expect density 75
print colour 0
print colour 1
print colour 2
print colour 3
click 892 724            # start
until scene 1000
expect players 4
expect mapsize 24 20
expect density 75
expect human 0 1
expect human 1 0
expect human 2 1
expect human 3 0
expect race 0 2
expect credo 0 1
expect trait 0 3 1
expect trait 0 6 1
expect trait 0 0 0
expect name 0 Árvíztűrő Anna
expect name 3 Gép Négy
print race 1
print race 2
print race 3
print hash
SCRIPT
} > "$WORK/game.txt"

run() {  # NAME LANG SCRIPT
  local dir="$WORK/$1"; mkdir -p "$dir/shots"
  ln -s "$GAME/orbelune.pak" "$dir/orbelune.pak"
  printf 'fullscreen=0\nlang=%s\n' "$2" > "$dir/orbelune.cfg"
  (cd "$dir" && XDG_RUNTIME_DIR="$dir" "$GAME/orbelune" --script "$3" --shots "$dir/shots" > stdout.txt 2> stderr.txt) \
    || { echo "$1: exit $?"; cat "$dir/stderr.txt"; exit 1; }
  iconv -f CP1250 -t UTF-8 "$dir/orbelune.log" > "$dir/log.txt"
  if grep -q '^\*\*\* ' "$dir/log.txt"; then echo "$1: errors logged"; grep '^\*\*\* ' "$dir/log.txt"; exit 1; fi
}

# The four runs go side by side, each copy of the game with a folder of its own for its lock.
run first eng "$WORK/game.txt" & FIRST=$!
run second eng "$WORK/game.txt" & SECOND=$!
# Eight players with names as long as the field takes, then each popup, for the eye.
{
  past_splash; echo "click 511 293"; echo "until scene 500"; echo "wait 60"
  echo "move 623 194"; echo "wait 2"; echo "shot two.png"   # deleting is refused: drawn disabled
  echo "click 205 92"; echo "wait 1"; echo "type Évi"; echo "wait 30"; echo "shot typing.png"; echo "key Enter"
  for row in 2 3 4 5 6 7; do
    echo "click $(row_x $row 153) $(row_y $row $((63 + 30 * (row % 2))))"; echo "wait 2"
  done
  echo "expect players 8"
  for row in 0 1 2 3 4 5 6 7; do name $row "ŐŰWMÁÉŐŰWMÁÉŐŰWMÁÉŐŰWMÁÉŐŰWMÁÉ"; done
  echo "move 202 137"; echo "wait 40"; echo "shot screen.png"
  echo "click 526 194"; echo "wait 40"; echo "expect popup 9"; echo "shot colour.png"; echo "key Escape"; echo "wait 30"
  echo "click 623 644"; echo "wait 40"; echo "expect popup 10"; echo "shot delete.png"; echo "key Escape"; echo "wait 30"
  echo "click 257 166"; echo "wait 40"; echo "expect popup 11"; echo "move 245 517"; echo "wait 2"; echo "shot race.png"
  echo "click 245 645"; echo "wait 2"; echo "shot race_cleared.png"
  echo "key Escape"; echo "wait 30"
  echo "click 808 116"; echo "click 808 338"; echo "wait 2"; echo "shot small_sparse.png"
} > "$WORK/looks.txt"

run looks_eng eng "$WORK/looks.txt" & LOOKS_ENG=$!
run looks_hun hun "$WORK/looks.txt" & LOOKS_HUN=$!
for pid in $FIRST $SECOND $LOOKS_ENG $LOOKS_HUN; do wait "$pid"; done

grep -q '^hash [0-9a-f]\{16\}$' "$WORK/first/stdout.txt" || { echo "no hash"; cat "$WORK/first/stdout.txt"; exit 1; }
cmp "$WORK/first/stdout.txt" "$WORK/second/stdout.txt" \
  || { echo "a second run set up or generated another game"; diff "$WORK/first/stdout.txt" "$WORK/second/stdout.txt"; exit 1; }

brightest() { "$WORK/png_region" "$@"; }
lit() {  # FILE X Y W H: something is drawn there
  local v; v=$(brightest "$@")
  [ "$v" -gt 30 ] || { echo "$1: black at $2,$3 ${4}x$5 ($v)"; exit 1; }
}
for lang in eng hun; do
  S="$WORK/looks_$lang/shots"
  lit "$S/two.png" 52 225 306 138         # the add-player row
  lit "$S/screen.png" 52 75 306 138       # row 0
  lit "$S/screen.png" 370 525 306 138     # row 7
  lit "$S/screen.png" 748 75 224 210      # map size
  lit "$S/screen.png" 792 708 200 33      # start
  lit "$S/colour.png" 360 220 320 60
  lit "$S/delete.png" 410 670 220 70
  lit "$S/race.png" 93 53 838 662
done
echo "setup screen ok"
