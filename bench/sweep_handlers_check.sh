#!/usr/bin/env bash
# Holds the sweep's rows to the program: every handler the program's windows
# call (a function named handle_... that the given libraries define) is named
# by a family of the sweep's rows or among the handlers no user action
# reaches, and every handler the sweep names is one the program defines.
#   bench/sweep_handlers_check.sh build/bench/sweep_bench LIBRARY...
set -euo pipefail
sweep=$1
shift
defined=$(nm -C --defined-only "$@" 2>/dev/null | awk '$2 == "T" && $3 ~ /^handle_/ { sub(/\(.*/, "", $3); print $3 }' |
  sort -u)
named=$("$sweep" --sweep_handlers | sort -u)
if [ -z "$defined" ]; then
  echo "no handler found in the libraries: $*" >&2
  exit 1
fi
missing=$(comm -23 <(echo "$defined") <(echo "$named"))
stale=$(comm -13 <(echo "$defined") <(echo "$named"))
status=0
if [ -n "$missing" ]; then
  echo "handlers the sweep has no rows for (bench/sweep_actions.cpp, families()):" >&2
  echo "$missing" >&2
  status=1
fi
if [ -n "$stale" ]; then
  echo "handlers the sweep names that the program does not define:" >&2
  echo "$stale" >&2
  status=1
fi
[ "$status" = 0 ] && echo "$(echo "$defined" | wc -l) handlers, each with rows of the sweep"
exit $status
