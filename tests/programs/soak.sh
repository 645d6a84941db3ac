#!/usr/bin/env bash
# Soak under AddressSanitizer and UndefinedBehaviorSanitizer: 50 computer-only games on small
# maps with 2 to 8 players (every fifth one saved into memory and loaded back every game turn)
# must end without a finding and without an error of the rules. The sanitized programs build in
# the folder that save_sanitized uses (the two tests never run at the same time).
# Arguments: game dir, build dir, source dir.
set -euo pipefail
GAME="$(cd "$1" && pwd)"
BUILD_DIR="$2"
SOURCE_DIR="$3"
SANITIZED="$(cd "$BUILD_DIR" && pwd)/save-sanitized"
WORK="$(cd "$BUILD_DIR" && pwd)/test-work/soak"
GAMES="${ORBELUNE_SOAK_GAMES:-50}"

cmake -S "$SOURCE_DIR" -B "$SANITIZED" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORBELUNE_SANITIZE=ON -DORBELUNE_TESTS=ON -DORBELUNE_WERROR=ON >/dev/null
cmake --build "$SANITIZED" --target orbelune-autoplay

rm -rf "$WORK"; mkdir -p "$WORK"
cd "$WORK"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:log_path=$WORK/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$WORK/ubsan"

# The games read the data of the main build's game folder.
play() {  # N: one game, its report line into game-N.json
  local n="$1" players=$(( ($1 % 7) + 2 )) extra=""
  [ $(($1 % 5)) -eq 0 ] && extra="--save-check"
  # shellcheck disable=SC2086
  "$SANITIZED/game/orbelune-autoplay" --data "$GAME" --players "$players" --size small \
    --seed "$((1000 + n))" --max-turns 300 --random-order $extra > "game-$n.json" 2> "game-$n.err" \
    || { echo "game $n (players $players $extra): exit $?"; cat "game-$n.err"; return 1; }
}
export -f play
export SANITIZED GAME ASAN_OPTIONS UBSAN_OPTIONS

started=$SECONDS
seq 1 "$GAMES" | xargs -P "$(nproc)" -I{} bash -c 'play {}' > failures.txt || true
if [ -s failures.txt ] || ls asan.* ubsan.* >/dev/null 2>&1; then
  cat failures.txt; cat asan.* ubsan.* 2>/dev/null | head -100
  exit 1
fi
[ "$(cat game-*.json | grep -c '"errors":0,')" -eq "$GAMES" ] || { grep -L '"errors":0,' game-*.json; exit 1; }
echo "$GAMES sanitized games in $((SECONDS - started)) s"

# The scripted game through every screen runs here under the sanitizers once those screens are
# done: ScriptedGameThroughEveryScreen.
