#!/usr/bin/env bash
# F12 writes the frame as a PNG into the game folder (the per-user folder of an installed game),
# named by the date and time, never over an older picture, with a log line; the key does nothing
# else: the menu stays as it was.
# Arguments: game dir, build dir, source dir.
set -euo pipefail
GAME="$(cd "$1" && pwd)"; BUILD="$(cd "$2" && pwd)"; SRC="$3"
WORK="$BUILD/test-work/screenshot_key"
rm -rf "$WORK"; mkdir -p "$WORK/run"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ORBELUNE_NONINTERACTIVE=1 XDG_RUNTIME_DIR="$WORK"
cc -O "$SRC/tests/programs/png_region.c" -o "$WORK/png_region" -lpng
fail() { echo "FAIL: $*" >&2; exit 1; }

# F12 during the splash leaves it on screen (only Escape, Enter and Space skip a picture); then
# Escape skips the pictures, and F12 three times on the title screen.
{ echo "until scene 5"
  echo "key F12"
  echo "wait 1"
  echo "expect scene 5"
  for _ in $(seq 50); do echo "key Escape"; echo "wait 3"; done
  echo "until scene 100"
  echo "wait 60"
  echo "expect panel 0"
  printf 'key F12\nkey F12\nkey F12\nwait 2\n'
  printf 'expect scene 100\nexpect subscene 2\nexpect panel 0\nexpect popup -1\n'; } > "$WORK/script.txt"

RUN="$WORK/run"
ln -s "$GAME/orbelune.pak" "$RUN/orbelune.pak"
printf 'fullscreen=0\n' > "$RUN/orbelune.cfg"
(cd "$RUN" && "$GAME/orbelune" --script "$WORK/script.txt" > stdout.txt 2> stderr.txt) \
  || { cat "$RUN/stderr.txt"; fail "exit $?"; }

mapfile -t shots < <(cd "$RUN" && ls screenshot_*.png 2>/dev/null)
[ "${#shots[@]}" -eq 4 ] || fail "4 pictures expected, found: ${shots[*]:-none}"
for shot in "${shots[@]}"; do
  [[ "$shot" =~ ^screenshot_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}(_[0-9]+)?\.png$ ]] \
    || fail "badly named: $shot"
  [ "$("$WORK/png_region" "$RUN/$shot" 0 0 1024 768)" -ge 0 ] || fail "not a 1024x768 PNG: $shot"
  iconv -f CP1250 -t UTF-8 "$RUN/orbelune.log" | grep -F "# Képernyőkép mentve: '$shot'" >/dev/null \
    || fail "no log line for $shot"
done
# The three taken on the title screen show the menu panel.
last="$(cd "$RUN" && ls -t screenshot_*.png | head -n 1)"
[ "$("$WORK/png_region" "$RUN/$last" 380 265 260 230)" -gt 30 ] || fail "the menu is not in $last"
echo "ok: ${shots[*]}"
