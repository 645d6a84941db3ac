#!/usr/bin/env bash
# The balance sweep spread in every way it can be: games played one after another by a plain
# loop, through GNU parallel one and two at a time, through parallel's --sshloginfile with a file
# that names only this machine (":" needs no ssh), and as the tasks of the Slurm job array
# script (run here as Slurm would run each task) merged by --summary. Every way must give the
# same games (the JSON lines without their times) and the same table (without its wall times).
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/balance_sweep"
rm -rf "$WORK"; mkdir -p "$WORK"
cd "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v parallel > /dev/null || fail "GNU parallel is missing (run scripts/setup.sh)"

BALANCE="$SRC/tools/autoplay/balance.sh"
TOOL="$GAME/orbelune-autoplay"
ROWS=(--players "2 4" --sizes "small 10x12" --max-turns 80)
FIRST=1; SEEDS=6

untimed() { sed -E 's/"wall_us":[0-9]+,"ai_us":[0-9]+,//' "$1" | sort; }
untimed_table() { cut -d'|' -f1-7 "$1"; }  # the last column is the wall time

# The plain loop: the reference.
for players in 2 4; do
  for size in small 10x12; do
    for ((seed = FIRST; seed < FIRST + SEEDS; seed++)); do
      "$TOOL" --players $players --size $size --seed $seed --max-turns 80 || fail "seed $seed exit $?"
    done
  done
done > loop.jsonl
[ "$(wc -l < loop.jsonl)" -eq 24 ] || fail "the loop played $(wc -l < loop.jsonl) games"
"$BALANCE" "${ROWS[@]}" --summary loop.jsonl > loop.table || fail "summary exit $?"
grep -q '^| all  *|    24 |' loop.table || fail "the table does not count 24 games: $(cat loop.table)"
untimed loop.jsonl > loop.games

check() {  # NAME: its games and table against the loop's
  diff <(untimed "$1.jsonl") loop.games > /dev/null || fail "$1 played other games"
  diff <(untimed_table "$1.table") <(untimed_table loop.table) || fail "$1 gives another table"
}

for jobs in 1 2; do
  "$BALANCE" --tool "$TOOL" --first $FIRST --seeds $SEEDS "${ROWS[@]}" --jobs $jobs --keep "jobs$jobs.jsonl" \
    > "jobs$jobs.table" || fail "--jobs $jobs exit $?"
  check "jobs$jobs"
done

echo "2/:" > machines
"$BALANCE" --tool "$TOOL" --first $FIRST --seeds $SEEDS "${ROWS[@]}" --sshloginfile machines \
  --keep sshlogin.jsonl > sshlogin.table || fail "--sshloginfile exit $?"
check sshlogin

# Three array tasks of two seeds each, in the submit folder, then the summary of their files.
mkdir slurm
for task in 0 1 2; do
  (cd slurm && SLURM_SUBMIT_DIR="$WORK/slurm" SLURM_ARRAY_JOB_ID=42 SLURM_ARRAY_TASK_ID=$task \
    SLURM_CPUS_PER_TASK=2 BALANCE_SH="$BALANCE" BALANCE_FIRST=$FIRST BALANCE_SEEDS=2 \
    bash "$SRC/tools/autoplay/balance.sbatch" --tool "$TOOL" "${ROWS[@]}" > "task$task.out") \
    || fail "array task $task exit $?"
done
[ "$(ls slurm/balance-42)" = "$(printf 'task-0.jsonl\ntask-1.jsonl\ntask-2.jsonl')" ] || fail "task files: $(ls slurm/balance-42)"
cat slurm/balance-42/task-*.jsonl > slurm.jsonl
"$BALANCE" "${ROWS[@]}" --summary slurm/balance-42/task-*.jsonl > slurm.table || fail "array summary exit $?"
check slurm
echo "balance_sweep ok"
