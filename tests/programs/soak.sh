#!/usr/bin/env bash
# Soak under AddressSanitizer and UndefinedBehaviorSanitizer: 50 computer-only games on small
# maps with 2 to 8 players (every fifth one saved into memory and loaded back every game turn)
# must end without a finding and without an error of the rules; then the game program plays one
# scripted game through every screen (every_screen.txt beside this file) on SDL's offscreen
# driver, drawing every frame so that the sanitizers see the drawing too, which must end by
# itself with exit code 0, without a finding and without an error in its log. The sanitized programs build in the folder that save_sanitized uses (the two tests
# never run at the same time).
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
cmake --build "$SANITIZED" --target orbelune-autoplay orbelune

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

# The scripted game: the sanitized program copied beside a link to the main build's archive is
# run from its game folder (its own lock folder too), in the 640 x 480 mode, as drawing on
# Mesa's CPU rasteriser is most of its time. SDL unloads the graphics driver's libraries at
# shutdown, before the leak check; preloaded keep_libraries.so keeps them mapped, so that what
# they still hold is not reported as leaked from unknown places.
started=$SECONDS
SCREENS="$WORK/screens"
mkdir -p "$SCREENS/shots"
cp "$SANITIZED/game/orbelune" "$SCREENS/"
ln -s "$GAME/orbelune.pak" "$SCREENS/orbelune.pak"
printf 'fullscreen=0\nresolution=640x480\nlang=eng\n' > "$SCREENS/orbelune.cfg"
cc -O -shared -fPIC "$SOURCE_DIR/tests/programs/keep_libraries.c" -o "$WORK/keep_libraries.so"
# The sanitizer's runtime, when it is a shared library, must come first.
PRELOAD="$(ldd "$SCREENS/orbelune" | sed -n 's/^[[:space:]]*libasan[^ ]* => \([^ ]*\).*/\1 /p')$WORK/keep_libraries.so"
(cd "$SCREENS" && LD_PRELOAD="$PRELOAD" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$SCREENS" \
  ./orbelune --script "$SOURCE_DIR/tests/programs/every_screen.txt" --shots "$SCREENS/shots" --draw-every 1 > stdout.txt 2> stderr.txt) \
  || { code=$?; cat "$SCREENS/stderr.txt"; cat asan.* ubsan.* 2> /dev/null | head -100; echo "scripted game: exit $code"; exit 1; }
if ls asan.* ubsan.* > /dev/null 2>&1; then cat asan.* ubsan.* | head -100; exit 1; fi
iconv -f CP1250 -t UTF-8 "$SCREENS/orbelune.log" > "$SCREENS/log.txt"
if grep -q '^\(\[[0-9:]*\] \)\?\*' "$SCREENS/log.txt"; then
  grep '\*' "$SCREENS/log.txt"; echo "scripted game: errors logged"; exit 1
fi
echo "the scripted game through every screen in $((SECONDS - started)) s"
