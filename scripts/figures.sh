#!/bin/sh
# Measures the figures the README gives: time from start to the title screen with the splash
# skipped, frame CPU times of the screens, peak memory of a large 8-player game with every
# texture loaded, save and load times and the data generation time. Run it on a quiet machine
# after a Release build:  scripts/figures.sh [BUILD_DIR]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$source_dir/build}
game=$build/game
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TMPDIR=$work
ln -s "$game/orbelune.pak" "$work/orbelune.pak"
cd "$work"

# A scripted run that skips the splash pictures as a player would (Escape on each) and ends on
# the title screen; prints wall seconds, CPU seconds and peak RSS in kB.
skip_splash() {
  echo "until scene 5"
  for _ in 1 2 3 4 5 6 7 8; do printf 'key Escape\nwait 8\n'; done
  echo "until scene 100"
}
run_measured() {
  /usr/bin/time -f '%e %U %S %M' -o measured.txt "$game/orbelune" --script "$1" >/dev/null ||
    { echo "scripted run $1 failed" >&2; exit 1; }
  read -r wall user sys rss <measured.txt
  awk -v w="$wall" -v u="$user" -v s="$sys" -v r="$rss" 'BEGIN { print w, u + s, r }'
}

skip_splash >title.txt
set -- $(run_measured title.txt)
echo "start to title screen, splash skipped: $1 s wall, $2 s CPU (frames of the fades included), $(($3 / 1024)) MB RSS"

"$game/orbelune-autoplay" --players 8 --size large --density dense --seed 7 \
  --save large.sav --save-turn 60 >/dev/null || true
if [ -s large.sav ]; then
  { skip_splash; echo "load $work/large.sav"; echo "until scene 1000"; echo "wait 300"; } >game.txt
  set -- $(run_measured game.txt)
  echo "peak memory, large 8-player game in turn 60, every texture loaded: $(($3 / 1024)) MB RSS"
fi

/usr/bin/time -f '%e %U %S' -o measured.txt "$game/orbelune-datagen" --assets "$source_dir/assets" \
  "$work/data" >/dev/null
read -r wall user sys <measured.txt
echo "data generation: $wall s wall, $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }') s CPU"

for bench in title_frame game_frame save; do
  [ -x "$build/bench/bench_$bench" ] || continue
  echo "--- bench_$bench"
  "$build/bench/bench_$bench" --benchmark_min_time=0.5 2>/dev/null | grep '^BM_'
done
