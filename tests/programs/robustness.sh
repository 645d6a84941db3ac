#!/usr/bin/env bash
# Missing and broken data files: the game must still reach the title screen and continue a saved
# game, log what it could not read and shut down cleanly, never crash or hang. A case is a file
# missing from the archive (the archive rebuilt without it), or a loose copy beside the archive,
# which takes its place, cut to half its length or replaced by noise of the same length.
#
# By default every text, font, particle and splash description is missing, cut and noise in turn,
# and every kind of picture and sound (png, jpg, ogg) missing, cut and noise all at once, with
# the whole archive missing as one more case (the start ends with the fatal error naming the
# archive on stderr and exit code 3). ORBELUNE_ROBUST_ALL=1 runs every file of the
# archive missing, cut and noise in turn (over 600 runs: about a quarter of an hour on 2 cores).
# ORBELUNE_ROBUST_JOBS sets how many cases run at once (default: the processors).
#
# A save written to a full disk (a file size limit, with SIGXFSZ ignored so that writes fail)
# fails with its exit code and leaves the old file whole.
# Arguments: game dir, build dir, source dir.
set -euo pipefail
GAME="$(cd "$1" && pwd)"; BUILD="$(cd "$2" && pwd)"; SRC="$3"
WORK="$BUILD/test-work/robustness"
rm -rf "$WORK"; mkdir -p "$WORK/cases"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ORBELUNE_NONINTERACTIVE=1 XDG_RUNTIME_DIR="$WORK"
cc -O "$SRC/tests/programs/noise.c" -o "$WORK/noise"

fail() { echo "FAIL: $*" >&2; exit 1; }

# ---- A save written to a full disk ---------------------------------------------------------------
"$GAME/orbelune-autoplay" --players 3 --size small --seed 5 --max-turns 5 --save "$WORK/game.dat" >/dev/null \
  || fail "autoplay could not write the save the cases load"
cp "$WORK/game.dat" "$WORK/slot.dat"
set +e
( ulimit -f 4; trap '' XFSZ
  "$GAME/orbelune-autoplay" --players 4 --size medium --seed 6 --max-turns 8 --save "$WORK/slot.dat" \
    > "$WORK/full_disk.out" 2> "$WORK/full_disk.err" )
code=$?
set -e
[ "$code" -eq 4 ] || fail "a save to a full disk ended with $code, not 4"
cmp -s "$WORK/game.dat" "$WORK/slot.dat" || fail "a save to a full disk changed the old file"
[ ! -e "$WORK/slot.dat.tmp" ] || fail "a save to a full disk left its temporary file"
grep -q '"save_turn":-1' "$WORK/full_disk.out" || fail "a failed save was reported written: $(cat "$WORK/full_disk.out")"

# ---- The data and the script -----------------------------------------------------------------------
"$GAME/orbelune-pak" extract "$GAME/orbelune.pak" "$WORK/data" >/dev/null
"$GAME/orbelune-pak" list "$GAME/orbelune.pak" | awk '{print $1}' > "$WORK/files.txt"
[ "$(wc -l < "$WORK/files.txt")" -gt 100 ] || fail "the archive lists too few files"

# Each case has a runtime folder of its own, as the game runs only once per folder (its lock).
# Escape skips each splash picture (and is ignored before and after the splash), the title screen
# continues the saved game, which must run.
{ for _ in $(seq 60); do echo "key Escape"; echo "wait 3"; done
  echo "until scene 100 6000"
  echo "load $WORK/game.dat"
  echo "until scene 1000 3000"
  echo "wait 10"
  echo "expect scene 1000"; } > "$WORK/script.txt"

# ---- One case --------------------------------------------------------------------------------------
# run_case KIND TARGET: KIND missing, cut or noise; TARGET a game path ("gfx\kurzor.png"), a
# group "*.png" (every file with that ending) or "*" (everything).
run_case() {
  local kind="$1" target="$2"
  local id; id="$kind-$(printf '%s' "$target" | tr '\\/*' '__@')"
  local dir="$WORK/cases/$id"
  mkdir -p "$dir"
  local files; files=$(TARGET="$target" awk 'BEGIN { t = ENVIRON["TARGET"] }
    t == "*" || $0 == t || (substr(t, 1, 1) == "*" && substr($0, length($0) - length(t) + 2) == substr(t, 2))' \
    "$WORK/files.txt")
  [ -n "$files" ] || { echo "FAIL $id: no such file"; return; }
  local lang=eng; case "$target" in *hun*) lang=hun ;; esac
  printf 'fullscreen=0\nresolution=640x480\nlang=%s\n' "$lang" > "$dir/orbelune.cfg"
  if [ "$kind" = missing ]; then
    if [ "$target" != "*" ]; then
      cp -al "$WORK/data" "$dir/tree"
      while IFS= read -r f; do rm "$dir/tree/${f//\\//}"; done <<< "$files"
      "$GAME/orbelune-pak" build "$dir/tree" "$dir/orbelune.pak" > /dev/null
      rm -rf "$dir/tree"
    fi
  else
    ln -s "$GAME/orbelune.pak" "$dir/orbelune.pak"
    local seed=0
    while IFS= read -r f; do
      local path="${f//\\//}" size
      size=$(stat -c %s "$WORK/data/$path")
      mkdir -p "$dir/$(dirname "$path")"
      seed=$((seed + 1))
      if [ "$kind" = cut ]; then
        head -c $((size / 2)) "$WORK/data/$path" > "$dir/$path"
      else
        "$WORK/noise" "$seed" "$size" > "$dir/$path"
      fi
    done <<< "$files"
  fi
  local start=$SECONDS code=0
  (cd "$dir" && XDG_RUNTIME_DIR="$dir" timeout 600 "$GAME/orbelune" --script "$WORK/script.txt" > stdout.txt 2> stderr.txt) || code=$?
  local problem=""
  if [ "$kind" = missing ] && [ "$target" = "*" ]; then
    # Without any data the start ends at once: the message names the archive, exit code 3.
    [ "$code" -eq 3 ] || problem="exit $code without any data, not 3"
    grep -q "orbelune.pak" "$dir/stderr.txt" || problem="no message naming the archive on stderr"
  elif [ "$code" -ne 0 ]; then
    problem="exit $code: $(tail -n 3 "$dir/stderr.txt" | tr '\n' ' ')"
  else
    iconv -c -f CP1250 -t UTF-8 "$dir/orbelune.log" > "$dir/log.txt" 2>/dev/null || [ -s "$dir/log.txt" ] || problem="no log"
    grep -q '^--- Kilépés$' "$dir/log.txt" || problem="no run summary in the log"
    tail -n 1 "$dir/log.txt" | grep -q '^<-- Naplózás vége: ' || problem="the log has no footer"
    if [ -z "$problem" ] && [ "$target" != "*" ] && [ "$(wc -l <<< "$files")" -eq 1 ]; then
      # A file that was asked for is logged as not found (missing) or as read from the loose copy.
      local quoted="'$target' fájl beolvasása. "
      if grep -qF "$quoted" "$dir/log.txt"; then
        if [ "$kind" = missing ]; then
          grep -A1 -F "$quoted" "$dir/log.txt" | grep -q '\* Hiba! A fájlt nem sikerült megnyitni!$' \
            || problem="not logged as missing"
        else
          grep -F "$quoted" "$dir/log.txt" | grep -qF "$quoted[." || problem="the broken copy was not read"
        fi
      fi
    fi
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $id ($((SECONDS - start)) s): $problem"
  else
    echo "ok $id ($((SECONDS - start)) s)"
    rm -rf "$dir"
  fi
}
export -f run_case
export GAME WORK

# ---- The cases -------------------------------------------------------------------------------------
{
  if [ "${ORBELUNE_ROBUST_ALL:-0}" = 1 ]; then
    while IFS= read -r f; do printf '%s\t%s\n' missing "$f" cut "$f" noise "$f"; done < "$WORK/files.txt"
  else
    grep -E '\.(txt|cfg|fnt|prt)$' "$WORK/files.txt" | while IFS= read -r f; do
      printf '%s\t%s\n' missing "$f" cut "$f" noise "$f"
    done
    for group in '*.png' '*.jpg' '*.ogg'; do printf '%s\t%s\n' missing "$group" cut "$group" noise "$group"; done
  fi
  printf '%s\t%s\n' missing '*'
} > "$WORK/cases.txt"

jobs="${ORBELUNE_ROBUST_JOBS:-$(nproc)}"
started=$SECONDS
tr '\t' '\n' < "$WORK/cases.txt" | tr '\n' '\0' \
  | xargs -0 -n 2 -P "$jobs" bash -c 'run_case "$1" "$2"' _ > "$WORK/results.txt"
echo "$(wc -l < "$WORK/results.txt") cases in $((SECONDS - started)) s"
if grep -q '^FAIL' "$WORK/results.txt"; then
  grep '^FAIL' "$WORK/results.txt"
  exit 1
fi
