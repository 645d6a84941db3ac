#!/usr/bin/env bash
# Fuzzes the save game loader and the profile reader with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) for about a minute each (ORBELUNE_FUZZ_SECONDS), starting from real
# saves of sample worlds and of a game that computer players played; fails when either target
# finds a crash or a broken property. The findings are kept in save-fuzz/work/artifacts.
# Arguments: game dir, build dir, source dir.
set -euo pipefail
GAME_DIR="$(cd "$1" && pwd)"
BUILD_DIR="$(cd "$2" && pwd)"
SOURCE_DIR="$3"
FUZZ="$BUILD_DIR/save-fuzz"
SECONDS_EACH="${ORBELUNE_FUZZ_SECONDS:-60}"

cmake -S "$SOURCE_DIR" -B "$FUZZ" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DORBELUNE_FUZZ=ON -DORBELUNE_TESTS=OFF >/dev/null
cmake --build "$FUZZ" --target fuzz_save_load fuzz_profile fuzz_save_seeds

WORK="$FUZZ/work"
rm -rf "$WORK"
mkdir -p "$WORK/save-seeds" "$WORK/profile-seeds" "$WORK/save-corpus" "$WORK/profile-corpus" \
  "$WORK/artifacts"
cd "$WORK"
"$FUZZ/tests/fuzz/fuzz_save_seeds" save-seeds profile-seeds
"$GAME_DIR/orbelune-autoplay" --seed 5 --players 4 --size small --max-turns 30 --save-turn 12 \
  --save "$WORK/save-seeds/played.dat" > /dev/null

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in save_load:save profile:profile; do
  program="fuzz_${target%%:*}"
  corpus="${target##*:}"
  echo "== $program for ${SECONDS_EACH} s"
  "$FUZZ/tests/fuzz/$program" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
    -artifact_prefix="$WORK/artifacts/$program-" "$WORK/$corpus-corpus" "$WORK/$corpus-seeds"
done
