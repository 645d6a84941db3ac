#!/usr/bin/env bash
# Balance sweep: plays computer-only games with orbelune-autoplay over a range of seeds for every
# combination of player count and map size, and prints per combination the share of games that
# ended with a winner, the median and 90th percentile of the game turns played, the "*** Error"
# lines logged and the longest wall time. A game that did not end counts with the turns it played
# (the turn limit), so a 90th percentile at the limit means more than a tenth did not end.
#
#   tools/autoplay/balance.sh [--tool PATH] [--data DIR] [--first S] [--seeds N]
#                             [--players "2 4 8"] [--sizes "small medium large"]
#                             [--max-turns T] [--jobs J] [--sshloginfile FILE] [--keep FILE]
#   tools/autoplay/balance.sh [--players ...] [--sizes ...] [--max-turns T] --summary FILE...
#
# Defaults: build/game/orbelune-autoplay, its game folder's data, seeds 1001 to 1040, 2, 4 and 8
# players on the three presets, 500 game turns, 2 games at a time. The games run through GNU
# parallel: --jobs J games at a time on each machine, and --sshloginfile FILE (parallel's own
# option, passed on) spreads them over the machines named there, reached by ssh; each of those
# needs only the tool (--tool NAME finds it through each machine's PATH) and the game's archive.
# --keep FILE keeps the JSON lines. --summary prints the table of JSON lines kept before (by
# --keep or by balance.sbatch) without playing. A seed replays the same game on any machine, so
# the table does not depend on how the games were spread. Exit 0 when every run finished without
# an error line, 1 otherwise, 2 for bad arguments.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
TOOL="$here/../../build/game/orbelune-autoplay"
DATA=""
FIRST=1001
SEEDS=40
PLAYERS="2 4 8"
SIZES="small medium large"
MAX_TURNS=500
JOBS=2
KEEP=""
SSHLOGINFILE=""
SUMMARY=0

usage() { sed -n '8,11p' "$0" | sed 's/^# *//' >&2; exit 2; }
number() { [[ "$2" =~ ^[0-9]+$ ]] || { echo "balance.sh: $1 needs a number, not '$2'" >&2; exit 2; }; }

while [ $# -gt 0 ]; do
  if [ "$1" = --summary ]; then
    SUMMARY=1; shift; [ $# -gt 0 ] || usage; break
  fi
  [ $# -ge 2 ] || usage
  case "$1" in
    --tool) TOOL=$2 ;;
    --data) DATA=$2 ;;
    --first) number "$1" "$2"; FIRST=$2 ;;
    --seeds) number "$1" "$2"; SEEDS=$2 ;;
    --players) PLAYERS=$2 ;;
    --sizes) SIZES=$2 ;;
    --max-turns) number "$1" "$2"; MAX_TURNS=$2 ;;
    --jobs) number "$1" "$2"; JOBS=$2 ;;
    --keep) KEEP=$2 ;;
    --sshloginfile) SSHLOGINFILE=$2 ;;
    *) usage ;;
  esac
  shift 2
done

# One game: its JSON line, or a line that marks a run with no report. Runs on whichever machine
# parallel chose, so it is handed over with --env.
play_one() {
  local tool=$1 data=$2 players=$3 size=$4 seed=$5 turns=$6 line rc=0
  local args=(--players "$players" --size "$size" --seed "$seed" --max-turns "$turns")
  [ "$data" = - ] || args+=(--data "$data")
  line=$("$tool" "${args[@]}" 2>/dev/null) || rc=$?
  if [ -n "$line" ]; then
    printf '%s\n' "$line"
  else
    printf '{"seed":%s,"players":%s,"size":"%s","failed":%s}\n' "$seed" "$players" "$size" "$rc"
  fi
}
export -f play_one

# Plays the sweep and prints its JSON lines, in the order the games finish.
play_sweep() {
  command -v parallel > /dev/null || { echo "balance.sh: GNU parallel is missing (apt-get install parallel)" >&2; exit 2; }
  # The tool is checked here only when the games run here.
  if [ -z "$SSHLOGINFILE" ] && ! command -v "$TOOL" > /dev/null; then
    echo "balance.sh: no autoplay tool at $TOOL (build first, or give --tool)" >&2; exit 2
  fi
  local remote=()
  [ -z "$SSHLOGINFILE" ] || remote=(--sshloginfile "$SSHLOGINFILE" --env play_one)
  for players in $PLAYERS; do
    for size in $SIZES; do
      for ((seed = FIRST; seed < FIRST + SEEDS; seed++)); do printf '%s %s %s\n' "$players" "$size" "$seed"; done
    done
  done | PARALLEL_SHELL=bash parallel --will-cite --jobs "$JOBS" "${remote[@]}" --colsep ' ' -q \
    play_one "$TOOL" "${DATA:--}" {1} {2} {3} "$MAX_TURNS" || true
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
if [ "$SUMMARY" = 1 ]; then
  cat -- "$@" > "$results"
else
  play_sweep > "$results"
  [ -z "$KEEP" ] || cp "$results" "$KEEP"
fi

# The table: one row per player count and size (in the order asked for), then all games.
awk -v order="$PLAYERS" -v sizes="$SIZES" -v limit="$MAX_TURNS" '
function field(name,   m) {  # a number or a string after "name":
  if (match($0, "\"" name "\":\"?[-0-9a-z]+")) {
    m = substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 3); sub(/^"/, "", m); return m
  }
  return ""
}
function sortn(a, n,   i, j, t) {  # insertion sort, small arrays
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
}
function rank(a, n, p,   k) {  # nearest-rank percentile of a sorted array
  k = int((p * n + 99) / 100); if (k < 1) k = 1; return a[k]
}
function row(label, key,   n, i, t) {
  n = games[key]; if (n == 0) return
  for (i = 1; i <= n; i++) t[i] = turns[key, i]
  sortn(t, n)
  printf "| %-14s | %5d | %5d (%5.1f%%)    | %6d | %6d | %6d | %10.2f |\n", label, n, ended[key], 100 * ended[key] / n,
    rank(t, n, 50), rank(t, n, 90), errors[key], maxwall[key] / 1e6
}
function add(key, t, won, err, wall) {
  games[key]++; turns[key, games[key]] = t; ended[key] += won; errors[key] += err
  if (wall > maxwall[key]) maxwall[key] = wall
}
{
  p = field("players"); s = field("size")
  if (field("failed") != "") { failed++; add(p " " s, limit, 0, 1, 0); add("all", limit, 0, 1, 0); next }
  t = field("turns") + 0; won = (field("reason") == "gameover" && field("winner") + 0 >= 0)
  err = field("errors") + 0; wall = field("wall_us") + 0
  add(p " " s, t, won, err, wall); add("all", t, won, err, wall)
}
END {
  print "| players, size  | games | ended with winner | median | 90th % | errors | wall s max |"
  print "|----------------|-------|-------------------|--------|--------|--------|------------|"
  np = split(order, P, " "); ns = split(sizes, S, " ")
  for (i = 1; i <= np; i++) for (j = 1; j <= ns; j++) row(P[i] " " S[j], P[i] " " S[j])
  row("all", "all")
  if (failed) printf "%d run(s) ended without a report\n", failed
  exit (failed || errors["all"]) ? 1 : 0
}' "$results"
