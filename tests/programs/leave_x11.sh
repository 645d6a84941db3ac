#!/usr/bin/env bash
# Nothing of a game is lost when its window goes, in a real window under Xvfb with X events only:
# a new game (one human, one computer) whose turn is ended twice with E, then the window closed
# as by the window manager's close box: the question "Leave the game?" is shown, answered Leave,
# and the program ends with exit code 0 and a complete log. A second start continues the
# autosave from the title screen (the game of the human's third turn), F1 shows the help page,
# and SIGTERM ends it with exit code 0, a complete log and an autosave that orbelune-autoplay
# loads. A third window is destroyed under the program (xdotool windowclose): it ends cleanly
# with its log's footer, without an X error.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
source "$SRC/tests/programs/x_server.bash"
begin_game_x_test leave_x11 "$BUILD" "$SRC"
fail() { echo "$*"; exit 1; }

cd "$WORK"
ln -s "$GAME/orbelune.pak" orbelune.pak
printf 'fullscreen=1\nlang=eng\n' > orbelune.cfg   # the whole 1024 x 768 screen: design coordinates

GAME_SETTLE=2
log() { game_log; }
ended_cleanly() {  # RUN: ended as game_ended says, and without an X error
  game_ended "$1"
  if grep -qi "X error\|BadDrawable" "stderr-$1.txt"; then cat "stderr-$1.txt"; fail "run $1: an X error"; fi
}
at() { xdotool mousemove --window "$WINDOW" "$1" "$2"; }
click() { at "$1" "$2"; sleep 0.2; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep "${3:-1}"; }
shot() { "$WORK/x11_snapshot" "$WINDOW" "$1"; }
lit() {  # SHOT X Y W H: something is drawn there
  local v; v=$("$WORK/png_region" "$@")
  [ "$v" -gt 30 ] || fail "$1: black at $2,$3 ${4}x$5 ($v)"
}
park() { at 1010 280; sleep 0.3; }
wait_human_turn() {  # the end-turn label is white: the human is in turn, no window is open
  park
  for i in $(seq 1 240); do
    shot turn.png
    [ "$("$WORK/png_region" turn.png 900 706 84 22)" -gt 200 ] && return 0
    [ $((i % 20)) -eq 0 ] && xdotool key Return
    sleep 0.5
  done
  fail "the human's turn never came back"
}
saved_turn() {  # FILE: the game turn written in a save (after 2 + 1 player records)
  od -An -t d4 -j $((88 + 260 * 3 + 22)) -N 4 "$1" | tr -d ' '
}

# ---- A game, two turns, the window closed -------------------------------------------------
start_game 1
click 511 293 0          # new game
wait_scenes 2
click 892 724 0          # start
wait_scenes 3
click 428 413 1          # the tip of the day's OK
# E ends the turn; on a busy machine a press may come before the game takes keys again, so it
# is given again until the autosave of the next human turn is there.
autosave_at() { [ -f savegame/autosave.dat ] && [ "$(saved_turn savegame/autosave.dat)" -ge "$1" ]; }
end_turn_until_autosave() {  # TURN
  for _ in 1 2 3; do
    xdotool key e
    sleep 1
    wait_human_turn
    wait_until 20 autosave_at "$1" && return 0
  done
  fail "no autosave of turn $1"
}
end_turn_until_autosave 1
end_turn_until_autosave 2
[ -f savegame/autosave.dat ] || fail "no autosave after two turns"
[ "$(saved_turn savegame/autosave.dat)" -eq 2 ] || fail "autosave of turn $(saved_turn savegame/autosave.dat)"
"$WORK/x11_close" "$WINDOW"
sleep 1.5
shot question.png
lit question.png 230 300 396 80          # the question over the map
click 428 361 0          # Leave
ended_cleanly 1

# ---- Continued, help, SIGTERM ---------------------------------------------------------------
start_game 2
click 511 249 0          # Continue
wait_scenes 2
wait_human_turn
xdotool key F1
sleep 1.5
shot help.png
lit help.png 160 150 540 380             # the help page
kill -TERM "$GAME_PID"
ended_cleanly 2
grep -q "automatikusan mentve" log-2.txt || fail "SIGTERM did not save the game"
"$GAME/orbelune-autoplay" --load savegame/autosave.dat --max-turns 1 > autoplay.txt \
  || fail "the autosave left by SIGTERM does not load ($?)"

# ---- The window destroyed under the program -------------------------------------------------
start_game 3
xdotool windowclose "$WINDOW"
ended_cleanly 3
echo "leave_x11: asked, continued, saved on SIGTERM, ended cleanly without its window"
