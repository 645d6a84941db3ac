#!/usr/bin/env bash
# Every C++ source of the repository is laid out as .clang-format says.
set -euo pipefail
SRC="$3"
FORMAT=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$FORMAT" ] || { echo "no clang-format installed"; exit 1; }
cd "$SRC"
if ! git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  echo "not a git checkout: nothing to check"; exit 0
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 "$FORMAT" --dry-run --Werror
echo "format ok"
