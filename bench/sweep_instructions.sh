#!/usr/bin/env bash
# The instructions rows of the sweep take at several sizes, counted by
# callgrind, and their growth per x4: processor time at tens of thousands of
# parts also counts the caches, instructions count the work.
#
#   bench/sweep_instructions.sh build/bench/sweep_bench bank Rheostats "diagram fold" 4000 16000 64000
#   bench/sweep_instructions.sh --rows rows.tsv build/bench/sweep_bench 1000 4000
#   bench/sweep_instructions.sh --profile 5 build/bench/sweep_bench pile Motors "area: double click a part" 1000 4000
#
# --rows reads the rows from a file, one a line: shape, kind and step apart
# by tabs (as the sweep's logs begin). Each row gives a line of a markdown
# table: the counts at each size and the growth per x4 between them.
# --profile N adds, for the largest size, the N functions that take most of
# the instructions, with what they call (callgrind_annotate --inclusive).
set -euo pipefail
rows_file="" profile=0
while [ $# -gt 0 ]; do
  case $1 in
    --rows) rows_file=$2; shift 2 ;;
    --profile) profile=$2; shift 2 ;;
    *) break ;;
  esac
done
bin=$1
shift
if [ -z "$rows_file" ]; then
  rows_file=$(mktemp)
  trap 'rm -f "$rows_file"' EXIT
  printf '%s\t%s\t%s\n' "$1" "$2" "$3" > "$rows_file"
  shift 3
fi
sizes=("$@")

# Counts one row at one size; with a profile, prints it to stderr.
count() {
  local shape=$1 kind=$2 step=$3 size=$4 annotate=$5 out
  out=$(mktemp)
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*timed_step*' \
    "$bin" --benchmark_filter="^$shape/$kind/$size/" --sweep_sizes="$size" --sweep_only="$step" --sweep_runs=1 \
    > /dev/null 2>&1 || true
  awk '/^summary:/ {print $2}' "$out"
  if [ "$annotate" = 1 ] && [ "$profile" -gt 0 ]; then
    # The program's own functions (linked into the sweep), with what they call, and every function alone.
    echo "--- $shape $kind \"$step\" $size, with what they call:" >&2
    callgrind_annotate --inclusive=yes "$out" 2>/dev/null | grep -E '^ *[0-9,]+ \(' | grep "$(basename "$bin")\]" |
      grep -vE 'timed_step|sweep::|benchmark::|_M_invoke|_M_manager|:main \[|measure|run_actions|run_circuit' |
      head -n "$profile" >&2
    echo "--- alone:" >&2
    callgrind_annotate "$out" 2>/dev/null | grep -E '^ *[0-9,]+ \(' | grep -v 'PROGRAM TOTALS' | head -n "$profile" >&2
  fi
  rm -f "$out"
}

header="| shape | kind | step |"
rule="|---|---|---|"
for size in "${sizes[@]}"; do
  header+=" $size |"
  rule+="---:|"
done
echo "$header growth per x4 |"
echo "$rule---|"
while IFS=$'\t' read -r shape kind step _; do
  [ -n "$shape" ] || continue
  line="| $shape | $kind | $step |"
  growth="" previous="" previous_size=""
  last=$((${#sizes[@]} - 1))
  for k in "${!sizes[@]}"; do
    size=${sizes[$k]}
    n=$(count "$shape" "$kind" "$step" "$size" $([ "$k" = "$last" ] && echo 1 || echo 0))
    line+=" ${n:-none} |"
    if [ -n "$previous" ] && [ "${n:-0}" -gt 0 ] && [ "$previous" -gt 0 ]; then
      growth+=$(awk -v a="$previous" -v b="$n" -v s="$previous_size" -v t="$size" \
        'BEGIN { printf " x%.2f", (b / a) * (4.0 * s / t) }')
    fi
    previous=${n:-0}
    previous_size=$size
  done
  echo "$line${growth} |"
done < "$rows_file"
