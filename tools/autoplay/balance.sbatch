#!/usr/bin/env bash
# The balance sweep as a Slurm job array: each task plays one range of seeds with balance.sh on
# its node (as many games at a time as the task has processors) and keeps its JSON lines in
# balance-JOB/task-N.jsonl below the folder sbatch was called from; balance.sh --summary then
# prints the table of all of them, the same table as one sweep over the whole range.
#SBATCH --job-name=orbelune-balance
#SBATCH --array=0-9
#SBATCH --cpus-per-task=2
#SBATCH --output=balance-%A_%a.out
#
#   job=$(sbatch --parsable tools/autoplay/balance.sbatch [balance.sh options])
#   sbatch --dependency=afterany:$job --wrap "tools/autoplay/balance.sh --summary balance-$job/*.jsonl"
#
# Task N plays seeds BALANCE_FIRST + N * BALANCE_SEEDS onwards, BALANCE_SEEDS of them (defaults
# 1001 and 10, so the ten tasks of --array=0-9 play 1001 to 1100); the options (--tool, --players,
# --sizes, --max-turns, ...) go to balance.sh as they stand and must be given to the summary too
# when they change the rows or the turn limit. Run from the source folder (or set BALANCE_SH).
set -euo pipefail

first=${BALANCE_FIRST:-1001}
seeds=${BALANCE_SEEDS:-10}
task=${SLURM_ARRAY_TASK_ID:?run this as a job array: sbatch --array=0-9 ...}
out="${SLURM_SUBMIT_DIR:-$PWD}/balance-${SLURM_ARRAY_JOB_ID:-$SLURM_JOB_ID}"
balance=${BALANCE_SH:-${SLURM_SUBMIT_DIR:-$PWD}/tools/autoplay/balance.sh}
mkdir -p "$out"

# Exit 1 (a game logged an error) is a finding for the table, not a failed task.
code=0
"$balance" --first $((first + task * seeds)) --seeds "$seeds" --jobs "${SLURM_CPUS_PER_TASK:-1}" \
  --keep "$out/task-$task.jsonl" "$@" || code=$?
[ "$code" -le 1 ] || exit "$code"
