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

while read -r dir floor; do
  [ -d "$dir" ] || continue
  # file:line:folder of every include of a project folder's header.
  while IFS=: read -r file line included; do
    above=$(awk -v d="$included" '$1 == d { print $2 }' <<<"$floors")
    if [ -n "$above" ] && [ "$above" -gt "$floor" ]; then
      echo "$file:$line: $dir/ includes $included/, a floor above it" >&2
      status=1
    fi
  done < <(find "$dir" -name '*.h' -o -name '*.cpp' | sort |
           xargs grep -HnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' |
           sed -E 's/#[[:space:]]*include[[:space:]]+"([a-z_]+)\/$/\1/; s/:[[:space:]]*/:/2')
done <<<"$floors"
exit $status
