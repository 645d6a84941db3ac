#!/usr/bin/env bash
# Runs the save game and profile tests under AddressSanitizer and UndefinedBehaviorSanitizer, in
# a build folder of their own below the main one (only the core library and those tests build).
# Arguments: game dir, build dir, source dir.
set -euo pipefail
BUILD_DIR="$2"
SOURCE_DIR="$3"
SANITIZED="$(cd "$BUILD_DIR" && pwd)/save-sanitized"

cmake -S "$SOURCE_DIR" -B "$SANITIZED" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORBELUNE_SANITIZE=ON -DORBELUNE_TESTS=ON -DORBELUNE_WERROR=ON >/dev/null
cmake --build "$SANITIZED" --target orbelune_tests_save

mkdir -p "$SANITIZED/test-work"
cd "$SANITIZED/test-work"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$SANITIZED/tests/orbelune_tests_save"
