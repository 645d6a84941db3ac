#!/usr/bin/env bash
# A game played by a script on SDL's offscreen driver, as a person plays it with the mouse: a
# seeded new game from the setup screen (one human, three computers, the small map); research
# set; the starting colonisers moved by right-clicks (plan, then move), one of them founding a
# space base and the other a colony; the home planet selected and a factory built in its empty
# slot; turns ended; the human's fighters sent against a space monster and the battle window
# watched to its end; the game saved into slot 1 and the program left through the menus. A
# second run of the same script plays the same game: the printed values, hashes included, are
# the same. The screenshots stay in the work folder to be looked at.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/game_scripted"
rm -rf "$WORK"; mkdir -p "$WORK"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ORBELUNE_NONINTERACTIVE=1 XDG_RUNTIME_DIR="$WORK"

# Places on the screen: the research rows from y 93 in steps of 21, the bottom strip's slot
# buttons from y 693 in steps of 17, the action buttons at x 759, the end-turn button.
# The seed gives the human (player 0) his home planet on cell 91 with two colonisers, a space
# monster on the neighbouring planet cell 67, and an unoccupied planet on cell 32.
# Space closes a notice at the start of the human's turn; with none open it does nothing (Enter
# would end the turn).
end_turn() {  # the computers play; a notice at the start of the human's turn is closed
  echo "click 942 725"; echo "wait 700"; echo "key Space"; echo "wait 40"
  echo "expect popup -1"; echo "expect player 0"
}

{
  cat << 'SCRIPT'
until scene 5
wait 2
key Escape
wait 20
key Escape
wait 20
key Escape
wait 20
until scene 100
wait 60
seed 12345
click 511 293            # new game
until scene 500
wait 60
click 205 318            # a computer in row 2
wait 2
click 523 318            # and in row 3
wait 2
expect players 4
expect human 0 1
click 808 116            # small map
wait 2
click 892 724            # start
until scene 1000
wait 300
expect popup 12          # the tip of the day
key Enter
wait 40
expect popup -1
expect player 0
expect selected 91
expect fleet 91 0 2 0 0
click 943 165            # research: warfare
wait 2
expect research 0 3
click cell 55 right      # the colonisers' way planned...
wait 2
expect selected 91
click cell 55 right      # ...and gone as far as this turn allows
wait 150
expect selected 66
shot planned_move.png
SCRIPT
  end_turn
  cat << 'SCRIPT'
expect turn 1
click cell 55 right
wait 2
click cell 55 right
wait 100
expect selected 55
click 759 733            # create base
wait 2
expect fleet 55 0 1 0 0
click cell 32 right      # the base shows cell 32: the last coloniser goes there
wait 2
click cell 32 right
wait 100
expect selected 32
expect fleet 32 0 1 0 0
click 759 716            # found colony
wait 2
expect planet 32 0
expect fleet 32 -1 0 0 0
expect popup 0
wait 40
shot colonised.png
key Enter
wait 40
expect popup -1
click cell 91            # the home planet
wait 2
expect selected 91
click 259 750            # its empty slot 3
wait 40
expect popup 7
shot building_choice.png
click 260 545            # factory
wait 40
expect popup -1
expect building 91 3 1
SCRIPT
  for _ in 1 2 3 4; do end_turn; done
  cat << 'SCRIPT'
expect turn 5
expect selected 91
print fleet 91
click cell 67 right      # the home fleet against the monster
wait 2
click cell 67 right
wait 100
expect popup 2           # the battle window
shot battle.png
wait 600                 # watched to its end
shot battle_end.png
click 502 611            # OK
wait 340
expect popup -1
print fleet 67
shot after_battle.png
click 942 38             # menu
wait 60
expect panel 1
click 428 340            # save game
wait 60
expect popup 16
click 428 192            # slot 1, named
wait 2
type Scripted
key Enter
wait 2
click 351 541            # save
wait 60
expect popup -1
print turn
print hash
print savedhash
click 428 428            # leave the game
wait 60
expect popup 17
key Enter                # yes
until scene 100
wait 60
click 511 469            # quit
wait 40
expect popup 18
click 445 404            # yes
wait 300
SCRIPT
} > "$WORK/game.txt"

run() {  # NAME
  local dir="$WORK/$1"; mkdir -p "$dir/shots"
  ln -s "$GAME/orbelune.pak" "$dir/orbelune.pak"
  printf 'fullscreen=0\nlang=eng\n' > "$dir/orbelune.cfg"
  (cd "$dir" && XDG_RUNTIME_DIR="$dir" "$GAME/orbelune" --script "$WORK/game.txt" --shots "$dir/shots" \
      > stdout.txt 2> stderr.txt) || { echo "$1: exit $?"; cat "$dir/stderr.txt"; exit 1; }
  iconv -f CP1250 -t UTF-8 "$dir/orbelune.log" > "$dir/log.txt"
  if grep -q '^\*\*\* ' "$dir/log.txt"; then echo "$1: errors logged"; grep '^\*\*\* ' "$dir/log.txt"; exit 1; fi
  [ -s "$dir/savegame/save01.dat" ] || { echo "$1: no save in slot 1"; exit 1; }
}

# The two runs go side by side, each copy of the game with a folder of its own for its lock.
run first & FIRST=$!
run second & SECOND=$!
for pid in $FIRST $SECOND; do wait "$pid"; done

grep -q '^hash [0-9a-f]\{16\}$' "$WORK/first/stdout.txt" || { echo "no hash"; cat "$WORK/first/stdout.txt"; exit 1; }
cmp "$WORK/first/stdout.txt" "$WORK/second/stdout.txt" \
  || { echo "a second run played another game"; diff "$WORK/first/stdout.txt" "$WORK/second/stdout.txt"; exit 1; }
echo "scripted game ok"
