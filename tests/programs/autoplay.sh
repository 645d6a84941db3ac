#!/usr/bin/env bash
# orbelune-autoplay: short computer-only games from the game folder's data end with exit 0 and
# one JSON line; a seed replays its game; a game saved and loaded back every game turn ends like
# the plain run; --save writes a game that --load plays on and the game finds in its slot folder;
# bad arguments, unreadable data, refused and unwritable save files get their exit codes.
set -euo pipefail
GAME="$1"; BUILD="$2"
AUTOPLAY="$GAME/orbelune-autoplay"
WORK="$BUILD/test-work/autoplay"
rm -rf "$WORK"; mkdir -p "$WORK/empty"
cd "$WORK"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The report line without its wall and computer-player times.
untimed() { sed -E 's/"wall_us":[0-9]+,"ai_us":[0-9]+,//'; }

# Plays a game: exit 0, exactly one line on stdout, every field, no error logged.
play() {
  local out
  out=$("$AUTOPLAY" "$@") || fail "exit $? for: $*"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "more than one line for: $*"
  printf '%s\n' "$out" | grep -Eq '^\{"seed":[0-9]+,"players":[2-8],"size":"[a-z0-9]+","turns":[0-9]+,"winner":-?[0-9],"reason":"(gameover|maxturns)","planets":\[[0-9,]+\],"stations":\[[0-9,]+\],"ships":\[[0-9,]+\],"errors":0,"wall_us":[0-9]+,"ai_us":[0-9]+,"hash":"[0-9a-f]{16}"\}$' \
    || fail "bad report for $*: $out"
  printf '%s\n' "$out"
}

# A handful of short games on maps of every size.
for args in "--seed 1 --players 2 --size small" \
            "--seed 2 --players 3 --size small --density dense --random-order" \
            "--seed 3 --players 4 --size medium" \
            "--seed 4 --players 4 --size medium --density sparse --random-order" \
            "--seed 5 --players 2 --size 12x10 --density 40" \
            "--seed 7 --players 8 --size large" \
            "--seed 8 --players 6 --size 32x32 --density dense --random-order"; do
  # shellcheck disable=SC2086
  first=$(play $args --max-turns 60 | untimed)
  # shellcheck disable=SC2086
  again=$(play $args --max-turns 60 | untimed)
  [ "$first" = "$again" ] || fail "seed replay differs for $args: $first / $again"
  # shellcheck disable=SC2086
  checked=$(play $args --max-turns 60 --save-check 2> check.txt | untimed) || { cat check.txt >&2; exit 1; }
  [ "$first" = "$checked" ] || fail "--save-check differs for $args: $first / $checked"
  grep -q "save check: [1-9][0-9]* saves loaded back" check.txt || fail "no save check: $(cat check.txt)"
  if grep -q "failed" check.txt; then fail "save check failed for $args: $(cat check.txt)"; fi
done

# The options are passed on: players, size, seed and the turn limit.
line=$(play --seed 77 --players 3 --size 9x8 --max-turns 1)
printf '%s\n' "$line" | grep -Eq '"seed":77,"players":3,"size":"9x8","turns":1,"winner":-1,"reason":"maxturns","planets":\[[0-9]+,[0-9]+,[0-9]+\]' \
  || fail "options not applied: $line"
[ "$(play --seed 77 --players 3 --size 9x8 --max-turns 1 | untimed)" != \
  "$(play --seed 78 --players 3 --size 9x8 --max-turns 1 | untimed)" ] || fail "seeds 77 and 78 gave the same game"

# --save writes a save file in the game turn asked for (the game is not changed by it) or at the
# end; --load plays it on; copied into the slot folder, the file is the game's slot 1.
plain=$(play --seed 9 --players 4 --size small --max-turns 30 | untimed)
saved=$("$AUTOPLAY" --seed 9 --players 4 --size small --max-turns 30 --save "$WORK/turn5.dat" --save-turn 5) \
  || fail "exit $? with --save"
printf '%s\n' "$saved" | grep -Eq ',"save_turn":5,"save_hash":"[0-9a-f]{16}"\}$' || fail "no save in the report: $saved"
[ "$(printf '%s\n' "$saved" | untimed | sed -E 's/,"save_turn".*$/}/')" = "$plain" ] || fail "--save changed the game: $saved"
[ "$(head -c 4 turn5.dat)" = "SAVE" ] || fail "turn5.dat is no save file"
play --load "$WORK/turn5.dat" --max-turns 3 > /dev/null
"$AUTOPLAY" --seed 10 --players 3 --size small --max-turns 4 --save "$WORK/end.dat" | grep -q '"save_turn":4,' \
  || fail "no save at the end of the run"
mkdir -p savegame && cp end.dat savegame/save01.dat
play --load "$WORK/savegame/save01.dat" --max-turns 2 > /dev/null
[ "$(head -c 68 savegame/save01.dat | tail -c 64 | tr -d '\000')" = "autoplay seed 10 after 4 turns" ] \
  || fail "the save is not named after the run"

# --log writes the run's log; --data reads another folder (here the game folder itself).
play --seed 6 --players 2 --size small --max-turns 3 --log "$WORK/run.log" --data "$GAME" > /dev/null
grep -aq "parameters.txt" run.log || fail "the log names no data file"

expect_exit() {
  local want=$1; shift
  set +e; "$AUTOPLAY" "$@" > out.txt 2> err.txt; local got=$?; set -e
  [ "$got" -eq "$want" ] || fail "expected exit $want, got $got: $* ($(cat err.txt))"
  [ "$want" -eq 0 ] || [ ! -s out.txt ] || fail "a report line despite exit $want: $*"
}

# Bad arguments.
expect_exit 2 --players 9
expect_exit 2 --players
expect_exit 2 --size huge
expect_exit 2 --size 40x8
expect_exit 2 --density 101
expect_exit 2 --seed abc
expect_exit 2 --max-turns 0
expect_exit 2 --bogus
expect_exit 2 --load x.dat --players 2
expect_exit 2 --save-turn 3
expect_exit 2 --save x.dat --save-turn -3
grep -q "usage: orbelune-autoplay" err.txt || fail "no usage text"
expect_exit 2 --density 5  # below the parameters' lowest density
grep -q "density" err.txt || fail "no reason for the density: $(cat err.txt)"
expect_exit 0 --help
grep -q "usage: orbelune-autoplay" out.txt || fail "no usage text for --help"

# Unreadable data and an unwritable log.
expect_exit 2 --data "$WORK/no-such-folder"
expect_exit 2 --data "$WORK/empty"
grep -q "parameters.txt" err.txt || fail "the missing data file is not named: $(cat err.txt)"
expect_exit 2 --log "$WORK/no-such-folder/run.log"

# Refused save files.
expect_exit 3 --load "$WORK/no-such-save.dat"
printf 'SAVE' > truncated.dat
head -c 80 /dev/zero >> truncated.dat
printf '\004\000\000\000' >> truncated.dat  # four players, then the file ends
expect_exit 3 --load truncated.dat
grep -q "refused" err.txt || fail "no reason for the refused file: $(cat err.txt)"
{ printf 'EVAS'; tail -c +5 truncated.dat; } > signature.dat
expect_exit 3 --load signature.dat

# A save file that cannot be written: the report still comes, with exit code 4.
set +e; "$AUTOPLAY" --seed 2 --players 2 --size small --max-turns 2 --save "$WORK/no-such-folder/x.dat" > out.txt 2> err.txt
got=$?; set -e
[ "$got" -eq 4 ] || fail "expected exit 4 for an unwritable save, got $got"
grep -q '"save_turn":-1' out.txt || fail "no report for the unwritable save: $(cat out.txt)"
grep -q "not written" err.txt || fail "no reason for the unwritable save: $(cat err.txt)"
echo "autoplay: all checks passed"
