#!/usr/bin/env bash
# Runs check_layers.sh (beside this script) on a made-up tree of three floors
# (low/; mid/ and side/ on one floor; high/ on top), with a file of its own for
# each case below. First with only the files that must pass: the check must
# pass. Then with the files that must fail as well: the check must fail, say
# what each of them opened (or why it could not be read) and nothing else. This
# is run with only compile_commands.json (g++ -MM reads every file), then after
# a ninja build (its record of each source is read), with one file edited after
# the build.
# Usage: check_layers_test.sh
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check_layers.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tree=$tmp/tree build=$tmp/build

mkdir -p "$tree"/{low,mid/sub,side/high,high}
cat >"$tree/README.md" <<'EOF'
# Made-up project

## Layout

| folder | what it holds |
|---|---|
| `low/` | the bottom floor |
| `mid/`, `side/` | two folders of one floor |
| `high/` | the top floor |

## After the table
EOF
for dir in low mid side high; do touch "$tree/$dir/CMakeLists.txt"; done
printf '#pragma once\n' | tee "$tree"/low/a.h "$tree"/mid/x.h "$tree"/mid/sub/deep.h "$tree"/side/s.h >/dev/null
printf '#pragma once\n#include "low/a.h"\n' >"$tree/mid/m.h"
printf '#pragma once\n#include "mid/m.h"\n#include "side/s.h"\n' >"$tree/high/x.h"
printf '#include "low/a.h"\n' >"$tree/low/a.cpp"
# A quoted "high/x.h" from side/ finds this one, beside the including file.
touch "$tree/side/high/x.h"
# Never compiled alone: no C++ name of its own.
printf '#include <high/x.h>\n' >"$tree/mid/table.def"

# configure [built]: compile_commands.json for every source of the tree but
# those named left_out*, as CMake writes it; built also compiles them with
# ninja, which records what each opened, and then writes mid/edited.cpp, which
# the build saw empty.
configure() {
  local sources n=0 source
  rm -rf "$build" && mkdir "$build"
  mapfile -t sources < <(find "$tree" -name '*.cpp' ! -name 'left_out*' | sort)
  printf 'rule cxx\n  command = g++ -std=c++20 -I%s -MD -MF $out.d -fsyntax-only $in && touch $out\n' "$tree" \
    >"$build/build.ninja"
  printf '  depfile = $out.d\n  deps = gcc\n' >>"$build/build.ninja"
  { echo '['
    for source in "${sources[@]}"; do
      n=$((n + 1))
      ((n == 1)) || echo ','
      printf '{"directory": "%s", "command": "g++ -std=c++20 -I%s -o %s.o -c %s", "file": "%s"}' \
        "$build" "$tree" "$n" "$source" "$source"
      printf 'build %s.o: cxx %s\n' "$n" "$source" >>"$build/build.ninja"
    done
    echo ']'
  } >"$build/compile_commands.json"
  [ "${1:-}" = built ] || return 0
  local edited=$tree/mid/edited.cpp text
  text=$(cat "$edited")
  printf '// empty when built\n' >"$edited"
  ninja -C "$build" >"$tmp/out" 2>&1
  printf '%s\n' "$text" >"$edited"
}

# fails FILE TEXT [SAYS]: FILE holds TEXT and the check must say SAYS (unless
# given: that FILE opens high/x.h). passes FILE TEXT: FILE holds TEXT and the
# check must not name it.
fail_files=() fail_texts=() says=() pass_files=()
fails() { fail_files+=("$1"); fail_texts+=("$2"); says+=("${3:-$1 opens high/x.h}"); }
passes() {
  mkdir -p "$tree/${1%/*}"
  printf '%s\n' "$2" >"$tree/$1"
  pass_files+=("$1")
}

# What lands a floor up.
fails mid/quoted.cpp '#include "high/x.h"'
fails mid/angle.cpp '#include <high/x.h>'
fails low/bottom.cpp '#include "mid/m.h"' 'low/bottom.cpp opens mid/m.h'
fails mid/sub/relative.cpp '#include "../../high/x.h"'
fails mid/down_and_up.cpp '#include "../low/../high/x.h"'
fails mid/macro.cpp $'#define H "high/x.h"\n#include H'
fails mid/macro_of_macros.cpp $'#define Q(x) #x\n#define FILE_OF(f) Q(high/f.h)\n#include FILE_OF(x)'
fails mid/by_no_source.h '#include "high/x.h"'
fails mid/sub/by_no_source.h '#include "high/x.h"'
# Held to its own floor though only a higher floor includes it.
fails mid/from_above.h '#include "high/x.h"'
fails high/includes_from_above.cpp '#include "mid/from_above.h"' 'mid/from_above.h opens high/x.h'
fails mid/through_def.cpp '#include "table.def"'
fails mid/past_generated.h $'#include "ui_gen.h"\n#include "high/x.h"'
fails mid/left_out.cpp '#include "high/x.h"'
fails mid/edited.cpp '#include "high/x.h"'
# What g++ cannot read is reported, not passed.
fails mid/broken.h '#error needs a guard first' 'g++ cannot read mid/broken.h'
says+=('#error needs a guard first')
fails mid/unknown_macro.h '#include NOWHERE' 'g++ cannot read mid/unknown_macro.h'
fails extra/CMakeLists.txt '' 'extra/ is not in'

# What lands down, across one floor or beside.
passes mid/down.cpp $'#include "low/a.h"\n#include <low/a.h>'
passes mid/sub/relative_down.cpp '#include "../../low/a.h"'
passes mid/up_and_down.cpp '#include <high/../low/a.h>'
passes mid/macro_down.cpp $'#define L <low/a.h>\n#include L'
passes side/across.cpp $'#include "mid/m.h"\n#include "../mid/x.h"'
passes mid/beside.cpp $'#include "x.h"\n#include "sub/deep.h"'
passes side/found_beside.cpp '#include "high/x.h"'
passes high/top.cpp $'#include "mid/m.h"\n#include <side/s.h>\n#include "../low/a.h"'
passes mid/system.cpp '#include <cstdio>'
passes mid/generated.h '#include "ui_gen.h"'
passes mid/if_0.cpp $'#if 0\n#include "high/x.h"\n#endif'
passes mid/if_not_defined.h $'#ifdef WITH_HIGH\n#include "high/x.h"\n#endif'

failed=0
# run WANT MODE: runs the check on the tree; WANT is passes or fails, MODE
# unbuilt or built.
run() {
  local want=$1 mode=$2 got line file
  if ! configure "$mode"; then
    echo "check_layers_test: the made-up tree does not build" >&2
    sed 's/^/  /' "$tmp/out" >&2
    failed=1
    return
  fi
  if bash "$check" "$build" "$tree" >"$tmp/out" 2>"$tmp/err"; then got=passes; else got=fails; fi
  local wrong=()
  [ "$got" = "$want" ] || wrong+=("the check $got, expected: $want")
  if [ "$want" = fails ]; then
    for line in "${says[@]}"; do grep -qF -- "$line" "$tmp/err" || wrong+=("it does not say: $line"); done
    while read -r line; do wrong+=("it says what no case expects: $line"); done \
      < <(grep -v '^  ' "$tmp/err" | grep -vFf <(printf '%s\n' "${says[@]}"))
  fi
  for file in "${pass_files[@]}"; do
    ! grep -qF -- "$file" "$tmp/err" || wrong+=("it names $file, which must pass")
  done
  ((${#wrong[@]})) || return 0
  printf "check_layers_test ($mode, the check should $want): %s\n" "${wrong[@]}" >&2
  sed 's/^/  /' "$tmp/out" "$tmp/err" >&2
  failed=1
}

run passes unbuilt
for i in "${!fail_files[@]}"; do
  mkdir -p "$tree/${fail_files[i]%/*}"
  printf '%s\n' "${fail_texts[i]}" >"$tree/${fail_files[i]}"
done
for mode in unbuilt built; do run fails $mode; done
exit $failed
