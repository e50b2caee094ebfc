#!/usr/bin/env bash
# Fails when a folder includes a header of a folder above it. The floors are
# the rows of the layout table in README.md, bottom to top; folders named in
# one row share a floor. Every folder with a CMakeLists.txt must be in the table.
# Usage: check_layers.sh [source directory]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# "folder floor" for every folder named in the table's first column.
floors=$(awk '
  /^## Layout/ { in_layout = 1; next }
  in_layout && /^## / { exit }
  in_layout && /^\| *`/ {
    split($0, cells, "|")
    floor++
    rest = cells[2]
    while (match(rest, /`[a-z_]+\/`/)) {
      print substr(rest, RSTART + 1, RLENGTH - 3), floor
      rest = substr(rest, RSTART + RLENGTH)
    }
  }' README.md)
if [ -z "$floors" ]; then
  echo "check_layers: no layout table in README.md" >&2
  exit 1
fi

status=0
for dir in */; do
  dir=${dir%/}
  if [ -f "$dir/CMakeLists.txt" ] && ! grep -qx "$dir [0-9]*" <<<"$floors"; then
    echo "check_layers: $dir/ is not in README.md's layout table" >&2
    status=1
  fi
done

# Every include of a project folder's header, as file:line:folder, checked
# against the floors in one pass.
dirs=$(awk '{ print $1 }' <<<"$floors" | while read -r d; do [ -d "$d" ] && echo "$d"; done)
# shellcheck disable=SC2086
grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' $dirs |
  awk -v floors="$floors" '
    BEGIN {
      n = split(floors, lines, "\n")
      for (i = 1; i <= n; i++) { split(lines[i], f, " "); floor_of[f[1]] = f[2] }
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = $0; sub(/^[^:]*:/, "", rest)
      line = rest; sub(/:.*/, "", line)
      included = rest; sub(/\/$/, "", included); sub(/.*"/, "", included)
      dir = file; sub(/\/.*/, "", dir)
      if ((included in floor_of) && floor_of[included] > floor_of[dir]) {
        printf "%s:%s: %s/ includes %s/, a floor above it\n", file, line, dir, included
        bad = 1
      }
    }
    END { exit bad }' >&2 || status=1
exit $status
