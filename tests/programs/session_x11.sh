#!/usr/bin/env bash
# A player's session in a real window under Xvfb (1024x768x24), driven only by X mouse and key
# events as a player gives them (no script): the title screen; a new game set up with one human
# (green, expansionist) and two computers; on the game screen a building started on the home
# planet, a coloniser launched, selected and moved by two right-clicks beside it, the turn ended
# three times; the game saved into slot 1 under a typed name; back to the title screen; quit.
# A second start loads that slot from the title screen's load dialog (the message log notes the
# load) and saves it again into slot 2 under the same name: both files must hold the same game
# byte for byte (the name too; only the time of saving differs), in the game turn that three
# ended turns reach, and both runs end by themselves with exit code 0 and a complete log without
# a failure line. The game seeds its generator from the clock, so the map differs from run to
# run: the home planet is found on the screen by its moving marks in the player's colour. The
# window's pictures are left in the work folder.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
source "$SRC/tests/programs/x_server.bash"
begin_game_x_test session_x11 "$BUILD" "$SRC"
cc -O "$SRC/tests/programs/png_find.c" -o "$WORK/png_find" -lpng
fail() { echo "$*"; exit 1; }

cd "$WORK"
ln -s "$GAME/orbelune.pak" orbelune.pak
printf 'fullscreen=1\nlang=eng\n' > orbelune.cfg   # the whole 1024 x 768 screen: design coordinates
GREEN=00FF00            # player colour 5
SAVE_NAME="Session one"

log() { game_log; }
# The game ends by itself (quit confirmed) with exit code 0 and a complete log without failures.
ended_cleanly() {  # RUN
  game_ended "$1"
  if grep -q '^\(\[[0-9:]*\] \)\?\*' "log-$1.txt"; then grep '\*' "log-$1.txt"; fail "run $1: failures logged"; fi
}

# Real X events (the X test extension, as from the devices) at places of the screen, the button
# held down a moment as a hand does. Keys go to the window under the pointer: the full-screen
# game's, as no window manager moves the focus.
at() { xdotool mousemove --window "$WINDOW" "$1" "$2"; }
press() { at "$2" "$3"; sleep 0.2; xdotool mousedown "$1"; sleep 0.1; xdotool mouseup "$1"; sleep "${4:-1}"; }
click() { press 1 "$@"; }
right_click() { press 3 "$@"; }
shot() { "$WORK/x11_snapshot" "$WINDOW" "$1"; }
lit() {  # SHOT X Y W H: something is drawn there
  local v; v=$("$WORK/png_region" "$@")
  [ "$v" -gt 30 ] || fail "$1: black at $2,$3 ${4}x$5 ($v)"
}
park() { at 1010 280; sleep 0.3; }  # the cursor where nothing answers and it covers nothing

# The human is in turn and no window is open when the end-turn label is white: a computer's
# turn or a running move greys the button, an open popup dims the screen. A notice that waits
# (a research level reached) is confirmed with Return.
wait_human_turn() {
  park
  for i in $(seq 1 240); do
    shot turn.png
    [ "$("$WORK/png_region" turn.png 900 706 84 22)" -gt 200 ] && return 0
    [ $((i % 20)) -eq 0 ] && xdotool key Return
    sleep 0.5
  done
  fail "the human's turn never came back"
}

# The in-game menu's save dialog: an empty slot's row (its name field starts empty), the name
# typed, Save. The menu stays open.
save_into() {  # ROW SHOT
  click 942 28           # the menu button
  click 428 340          # save game
  click 428 $((192 + 44 * $1))
  xdotool type --delay 60 "$SAVE_NAME"
  sleep 1
  shot "$2"
  lit "$2" 240 $((176 + 44 * $1)) 270 28   # the typed name in the row
  click 352 541          # save
}

leave_and_quit() {  # RUN SCENE: the open in-game menu's leave, yes, the title screen's quit, yes
  click 428 428          # leave game
  click 362 361          # yes
  wait_scenes "$2"
  shot "title-$1.png"
  lit "title-$1.png" 380 265 260 230
  click 511 469          # quit
  click 445 404 0        # yes
  ended_cleanly "$1"
}

# ---- First run: a new game, a few turns, saved --------------------------------------------
start_game 1
click 511 293 0          # new game
wait_scenes 2
click 205 318            # a computer added to the human and the computer
click 208 194            # row 0's colour
click 240 262            # green
click 257 166 1.5        # row 0's race settings
for _ in 1 2 3 4 5 6; do click 337 274 0.3; done   # the credo down to expansionist
click 245 645            # no traits (one could bring ships to the home planet)
click 512 692 1.5        # OK
shot setup.png
lit setup.png 52 375 306 138                       # the third row
[ -n "$("$WORK/png_find" setup.png $GREEN 52 75 306 138)" ] || fail "the human is not green"
click 892 724 0          # start
wait_scenes 3
shot tip.png
lit tip.png 248 246 360 188                        # the tip of the day
click 428 413 1.5        # its OK

# The home planet is selected as the first turn starts: its marker turns and the signs of its
# free building slots circle it, in the player's colour.
# A busy machine may show the same frame twice: a few tries, further apart each time.
park
HOME=""
for pause in 0.3 0.6 1 2 3; do
  shot start.png
  sleep "$pause"
  shot start2.png
  HOME=$("$WORK/png_find" start.png $GREEN 0 24 857 657 start2.png)
  [ -z "$HOME" ] || break
done
# Added to a desert or lava planet's colours the marks lose their hue; then the home planet is
# where its name and population are written in the player's colour (his only planet yet), the
# middle of the two lines lying a little above the cell's centre.
if [ -z "$HOME" ]; then
  HOME=$("$WORK/png_find" start.png $GREEN 0 24 857 657)
  [ -n "$HOME" ] || fail "neither moving marks nor labels of the player's colour on the map"
  read -r HX HY COUNT <<< "$HOME"
  HOME="$HX $((HY + 12)) $COUNT"
fi
read -r HX HY _ <<< "$HOME"
lit start.png 0 682 1024 86                        # the bottom panel
click 259 750            # building slot 3, the home planet's empty one
shot building.png
click 260 519            # factory (the popup is six buttons high with the credo's own building)
click 759 699            # launch coloniser
click "$HX" "$HY"        # the coloniser's fleet on the home cell
if [ "$HX" -lt 428 ]; then TX=$((HX + 50)); else TX=$((HX - 50)); fi   # the cell beside it
right_click "$TX" "$HY"  # plans the way
right_click "$TX" "$HY" 2  # and moves
park
shot moved.png
for turn in 1 2 3; do
  click 942 716 0.5      # end turn
  wait_human_turn
  cp turn.png "turn-$turn.png"
done
save_into 0 save-1.png
[ -f savegame/save01.dat ] || fail "no save in slot 1"
leave_and_quit 1 4

# ---- Second run: the slot loaded and saved again ---------------------------------------------
start_game 2
click 511 337            # load game
click 511 235            # slot 1
shot load.png
lit load.png 330 215 360 40
click 435 584 0          # load
wait_scenes 2
wait_human_turn
cp turn.png loaded.png
lit loaded.png 868 302 150 14    # the message log, emptied by the load, notes it on its first line
save_into 1 save-2.png
[ -f savegame/save02.dat ] || fail "no save in slot 2"
leave_and_quit 2 3

# ---- The two saves ------------------------------------------------------------------------
# The file: "SAVE", the 64-byte name, the 16-byte time, the player count, 260 bytes of each
# player and of the space monster, then the map's size, class and density and the planets
# placed (22 bytes), then the game turn.
name() { dd if="$1" bs=1 skip=4 count=64 2> /dev/null | tr -d '\0'; }
[ "$(name savegame/save01.dat)" = "$SAVE_NAME" ] || fail "slot 1 is named '$(name savegame/save01.dat)'"
cmp -n 68 savegame/save01.dat savegame/save02.dat || fail "the second save has another name"
cmp -i 84 savegame/save01.dat savegame/save02.dat \
  || fail "the game saved again after loading differs from the one loaded"
PLAYERS=$(od -An -t d4 -j 84 -N 4 savegame/save01.dat | tr -d ' ')
[ "$PLAYERS" -eq 3 ] || fail "$PLAYERS players saved"
TURN=$(od -An -t d4 -j $((88 + 260 * (PLAYERS + 1) + 22)) -N 4 savegame/save01.dat | tr -d ' ')
[ "$TURN" -eq 3 ] || fail "saved in game turn $TURN, not after three ended turns"
echo "a session under X ok"
