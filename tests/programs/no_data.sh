#!/usr/bin/env bash
# The game started where its data cannot be read (no archive and no loose data, or an archive
# that is noise): the fatal error names the archive's path on stderr, the log holds it and ends
# with its footer, no window stays open and the exit code is 3; the settings file is not written.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/no_data"
rm -rf "$WORK"; mkdir -p "$WORK/missing" "$WORK/noise"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ORBELUNE_NONINTERACTIVE=1 XDG_RUNTIME_DIR="$WORK"
fail() { echo "$*"; exit 1; }

# A copy of the program beside a broken archive reads that one; the build's program reads the
# working directory's, as it runs from its own game folder.
cp "$GAME/orbelune" "$WORK/noise/orbelune"
head -c 4096 /dev/urandom > "$WORK/noise/orbelune.pak"
for case in missing noise; do
  dir="$WORK/$case"
  program="$GAME/orbelune"; [ "$case" = noise ] && program="$dir/orbelune"
  code=0
  (cd "$dir" && timeout 60 "$program" > stdout.txt 2> stderr.txt) || code=$?
  [ "$code" -eq 3 ] || { cat "$dir/stderr.txt"; fail "$case: exit code $code, not 3"; }
  grep -qF "$dir/orbelune.pak" "$dir/stderr.txt" || { cat "$dir/stderr.txt"; fail "$case: the archive is not named"; }
  grep -q "Error Code: 1003" "$dir/stderr.txt" || fail "$case: no error code on stderr"
  log=$(iconv -f CP1250 -t UTF-8 "$dir/orbelune.log")
  grep -q "Kritikus hiba" <<< "$log" || fail "$case: the log lacks the error"
  tail -n1 <<< "$log" | grep -q "^<-- Naplózás vége: " || fail "$case: the log has no footer"
  [ ! -e "$dir/orbelune.cfg" ] || fail "$case: settings written"
done
echo "no_data: the missing and the broken archive are named, exit code 3"
