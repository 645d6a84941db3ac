# Shared by the program tests that need an X server (sourced, not a test itself): checks for
# Xvfb and xdotool, builds the small X helpers (x11_close, x11_snapshot) into $WORK and starts
# Xvfb on a 1024x768x24 screen as $DISPLAY (without the server reset that follows the last client
# leaving, during which a new client would be refused). When the script exits, the PIDs held in the
# variables named in STOP_ON_EXIT are ended first, then every game still running in the work
# folder (a game another program started), then the server.
STOP_ON_EXIT=()
X_WORK=""

stop_x_server() {
  for name in "${STOP_ON_EXIT[@]}"; do
    [ -n "${!name:-}" ] && kill "${!name}" 2> /dev/null || true
  done
  local pid
  for pid in $(pgrep -x orbelune || true); do
    case "$(readlink "/proc/$pid/cwd" 2> /dev/null)" in "$X_WORK"*) kill "$pid" 2> /dev/null || true ;; esac
  done
  kill "$XVFB_PID" 2> /dev/null || true
}

start_x_server() {  # WORK SRC
  local work="$1" src="$2"
  X_WORK="$work"
  command -v Xvfb > /dev/null || { echo "Xvfb is missing (run scripts/setup.sh)"; exit 1; }
  command -v xdotool > /dev/null || { echo "xdotool is missing (run scripts/setup.sh)"; exit 1; }
  cc -O "$src/tests/programs/x11_close.c" -o "$work/x11_close" -lX11
  cc -O "$src/tests/programs/x11_snapshot.c" -o "$work/x11_snapshot" -lX11 -lpng
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
  XVFB_PID=$!
  trap stop_x_server EXIT
  for _ in $(seq 1 600); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  # The server answers before the test goes on.
  wait_until 30 xdotool getdisplaygeometry > /dev/null 2>&1 || { echo "Xvfb does not answer"; exit 1; }
}

# The start that the game's X tests share: WORK (their folder below the build folder) emptied,
# the game's lock folder inside it, SDL left to choose the X11 driver, the X server started with
# the game stopped first on exit (GAME_PID), the picture reader compiled into WORK.
begin_game_x_test() {  # NAME BUILD SRC
  WORK="$2/test-work/$1"
  rm -rf "$WORK"; mkdir -p "$WORK/run"
  export XDG_RUNTIME_DIR="$WORK/run" TMPDIR="$WORK/run"
  unset SDL_VIDEODRIVER
  GAME_PID=""
  STOP_ON_EXIT=(GAME_PID)
  start_x_server "$WORK" "$3"
  cc -O "$3/tests/programs/png_region.c" -o "$WORK/png_region" -lpng
}

wait_until() {  # SECONDS COMMAND...: true as soon as the command succeeds, false after SECONDS
  local tries=$(($1 * 10))
  shift
  for _ in $(seq 1 "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The first visible window whose name matches PATTERN, waiting up to SECONDS; empty when none
# appeared. Asks again and again: a short-lived window (the renderer's probe) may vanish while
# xdotool looks at it.
find_window() {  # SECONDS PATTERN
  local window=""
  for _ in $(seq 1 $(($1 * 10))); do
    window=$(xdotool search --onlyvisible --name "$2" 2> /dev/null | head -n1 || true)
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 0
}

# The configuration tool's launcher and its settings dialog. Buttons below the launcher's picture
# (6 px margins, 76 px picture, 34 px buttons): Play at y 103, Configure at y 145.
launcher_width() {  # LAUNCHER
  xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}

# Clicks Configure and prints the settings dialog's window (nothing when none opened). A click
# that reaches the launcher before it takes input is lost, so it is given again.
open_tool_settings() {  # LAUNCHER TITLE
  local launcher="$1" title="$2" width window=""
  width=$(launcher_width "$launcher")
  for _ in 1 2 3; do
    xdotool mousemove --window "$launcher" $((width / 2)) 145 click 1
    for _ in $(seq 1 70); do
      window=$(xdotool search --onlyvisible --name "$title" 2> /dev/null | grep -v "^$launcher$" | head -n1 || true)
      [ -n "$window" ] && { echo "$window"; return 0; }
      sleep 0.1
    done
  done
  return 0
}

click_tool_play() {  # LAUNCHER
  xdotool mousemove --window "$1" $(($(launcher_width "$1") / 2)) 103 click 1
}

# ---- The game program in a window (the game X tests run it in their work folder) ----------

game_log() { iconv -f CP1250 -t UTF-8 orbelune.log 2> /dev/null || true; }
# Every scene makes its two render targets as it starts, so their count tells how many scenes
# the game has entered since it started (the loading of a saved game makes none).
scenes_entered() { echo $(($(game_log | grep -c 'Rendertextúra létrehozása' || true) / 2)); }
wait_scenes() {  # N: the game has entered its Nth scene and faded it in (GAME_SETTLE seconds)
  for _ in $(seq 1 500); do
    if [ "$(scenes_entered)" -ge "$1" ]; then sleep "${GAME_SETTLE:-3}"; return 0; fi
    sleep 0.3
  done
  echo "scene number $1 never started"
  exit 1
}
start_game() {  # RUN: the game started, its window found (WINDOW) and its first scene entered
  "$GAME/orbelune" > "stdout-$1.txt" 2> "stderr-$1.txt" &
  GAME_PID=$!
  WINDOW=$(find_window 30 '^Orbelune v1\.03$')
  [ -n "$WINDOW" ] || { echo "run $1: no game window"; exit 1; }
  wait_scenes 1
}
# The game ends by itself with exit code 0 and a complete log, which is left in log-RUN.txt.
game_ended() {  # RUN
  set +e; timeout 60 tail --pid="$GAME_PID" -f /dev/null; wait "$GAME_PID"; local code=$?; set -e
  GAME_PID=""
  [ "$code" -eq 0 ] || { cat "stderr-$1.txt"; echo "run $1: exit code $code"; exit 1; }
  game_log > "log-$1.txt"
  grep -q "^--- Kilépés$" "log-$1.txt" || { echo "run $1: no run summary"; exit 1; }
  tail -n1 "log-$1.txt" | grep -q "^<-- Naplózás vége: \[.*\] -->$" || { echo "run $1: no footer"; exit 1; }
}
