#!/usr/bin/env bash
# The instructions one step of the sweep takes on one circuit at several
# sizes, counted by callgrind, and their growth: processor time at tens of
# thousands of parts also counts the caches, instructions count the work.
#   bench/sweep_instructions.sh build/bench/sweep_bench bank Rheostats "diagram fold" 4000 16000 64000
set -euo pipefail
bin=$1 shape=$2 kind=$3 step=$4
shift 4
previous=""
for size in "$@"; do
  out=$(mktemp)
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*timed_step*' \
    "$bin" --benchmark_filter="^$shape/$kind/$size/" --sweep_sizes="$size" --sweep_only="$step" --sweep_runs=1 \
    > /dev/null 2>&1
  count=$(awk '/^summary:/ {print $2}' "$out")
  rm -f "$out"
  growth=""
  if [ -n "$previous" ] && [ "${count:-0}" -gt 0 ]; then
    growth=$(awk -v a="$previous" -v b="$count" 'BEGIN { printf "x%.2f", b / a }')
  fi
  echo "$shape $kind \"$step\" $size: ${count:-none} $growth"
  previous=${count:-}
done
