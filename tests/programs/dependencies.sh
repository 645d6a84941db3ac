#!/usr/bin/env bash
# Which folder may include which. The simulation stands in floors that only point down:
#   app data  <  world  <  rules  <  newgame  <  game/orders  <  ai  <  save  <  game
# (the player orders sit below the computer players, who give them too; a folder includes its own floor and the floors below it, and the POSIX services of
# platform/sys.h and the display mode record), and never the front (gfx, audio, fx, screens, script, frame, the rest of
# platform) nor a header of SDL, GTK, Vorbis or the operating system. Of the front only
# platform/ may include SDL, GTK, Vorbis or operating-system headers.
set -euo pipefail
SRC="$3"
cd "$SRC"

FLOORS=("app data" "world" "rules" "newgame" "game/orders" "ai" "save" "game")
FRONT_FOLDERS="gfx audio fx screens script frame config_tool"
SIM_PLATFORM_HEADERS="platform/sys.h platform/display_mode.h"
# System headers that only platform/ may use: SDL, GTK and GLib, Vorbis and Ogg, X11, POSIX.
FORBIDDEN_SYSTEM='^#include <(SDL|gtk/|gdk/|glib|vorbis/|ogg/|X11/|unistd\.h|fcntl\.h|dirent\.h|pwd\.h|spawn\.h|dlfcn\.h|pthread\.h|signal\.h|strings\.h|sys/|windows\.h)'

failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}

declare -A FLOOR_OF
for i in "${!FLOORS[@]}"; do
  for f in ${FLOORS[$i]}; do FLOOR_OF[$f]=$i; done
done

# A file's floor: its own entry (game/orders) when it has one, else its folder's.
floor_of_path() {
  local path="${1%.*}"
  echo "${FLOOR_OF[$path]:-${FLOOR_OF[${path%%/*}]:--1}}"
}

sources_of() { git ls-files -- "$1/*.cpp" "$1/*.h"; }

check_simulation_folder() {
  local folder="$1" mine file line target tfloor
  for file in $(sources_of "$folder"); do
    mine=$(floor_of_path "$file")
    while IFS= read -r line; do
      target=${line#*\"}
      target=${target%%\"*}
      if [[ "$target" == platform/* ]]; then
        [[ " $SIM_PLATFORM_HEADERS " == *" $target "* ]] || fail "$file: the simulation includes $target"
        continue
      fi
      tfloor=$(floor_of_path "$target")
      if [ "$tfloor" -lt 0 ]; then
        fail "$file: the simulation includes the front: $target"
      elif [ "$tfloor" -gt "$mine" ]; then
        fail "$file: a floor includes one above it: $target"
      fi
    done < <(grep -E '^#include "[a-z_]+/' "$file" || true)
    grep -HnE "$FORBIDDEN_SYSTEM" "$file" | sed 's/^/system header in the simulation: /' || true
    if grep -qE "$FORBIDDEN_SYSTEM" "$file"; then failures=$((failures + 1)); fi
  done
}

check_front_folder() {
  local folder="$1" file
  for file in $(sources_of "$folder"); do
    if grep -qE "$FORBIDDEN_SYSTEM" "$file"; then
      grep -HnE "$FORBIDDEN_SYSTEM" "$file" | sed 's/^/system header outside platform\/: /'
      failures=$((failures + 1))
    fi
  done
}

for floor in "${FLOORS[@]}"; do
  for folder in $floor; do
    [[ "$folder" == */* ]] || check_simulation_folder "$folder"
  done
done
for folder in $FRONT_FOLDERS; do check_front_folder "$folder"; done

if [ "$failures" -ne 0 ]; then
  echo "$failures include(s) against the folder rules"
  exit 1
fi
echo "dependencies ok"
