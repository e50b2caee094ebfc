#!/usr/bin/env bash
# Runs check_layers.sh (beside this script) on a made-up tree of three floors
# (low/; mid/ and side/ on one floor; high/ on top), once for each case below:
# the case's file is written into the tree, checked and taken out again. An
# upward include in any form g++ takes must fail with a message at its file and
# line; includes down, across one floor or into the file's own folder must pass.
# Usage: check_layers_test.sh
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check_layers.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tree=$tmp/tree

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
touch "$tree"/low/a.h "$tree"/mid/x.h "$tree"/mid/sub/deep.h "$tree"/side/s.h
printf '#include "low/a.h"\n' >"$tree/mid/m.h"
printf '#include "mid/m.h"\n#include "side/s.h"\n' >"$tree/high/x.h"
# A quoted "high/x.h" from side/ finds this one, beside the including file.
touch "$tree/side/high/x.h"
# Read only when something includes it: no C or C++ name of its own.
printf '#include <high/x.h>\n' >"$tree/mid/table.def"

failed=0
# try passes|fails WHAT FILE TEXT [WHERE]: writes TEXT to FILE in the tree and
# runs the check. A failure must say WHERE (unless given: an include of high/
# on FILE's first line).
try() {
  local want=$1 what=$2 file=$3 text=$4 got
  local where=${5:-"$file:1: ${file%%/*}/ includes high/"}
  mkdir -p "$tree/${file%/*}"
  printf '%s\n' "$text" >"$tree/$file"
  if bash "$check" "$tree" >"$tmp/out" 2>"$tmp/err"; then got=passes; else got=fails; fi
  rm "$tree/$file"
  if [ "$got" != "$want" ]; then
    echo "check_layers_test: $what ($file): the check $got, expected: $want" >&2
  elif [ "$want" = fails ] && ! grep -qF "$where" "$tmp/err"; then
    echo "check_layers_test: $what ($file): failed without naming $where" >&2
  else
    return 0
  fi
  sed 's/^/  /' "$tmp/out" "$tmp/err" >&2
  failed=1
}

# The tree alone is sound.
try passes "nothing added" mid/empty.h ''

# Upward includes, in every form.
try fails "quoted" mid/c.cpp '#include "high/x.h"'
try fails "angle brackets" mid/c.cpp '#include <high/x.h>'
try fails "quoted, from the bottom floor" low/c.cpp '#include "mid/m.h"' 'low/c.cpp:1: low/ includes mid/'
try fails "relative with ../" mid/c.cpp '#include "../high/x.h"'
try fails "./ and .. mixed" mid/c.cpp '#include "./../high/./x.h"'
try fails "through a lower folder and back up" mid/c.cpp '#include "../low/../high/x.h"'
try fails "angle brackets through a lower folder" mid/c.cpp '#include <low/../high/x.h>'
try fails "from a subfolder, ../../" mid/sub/c.cpp '#include "../../high/x.h"'
try fails "absolute path" mid/c.cpp "#include \"$tree/high/x.h\""
try fails "no blank after #include" mid/c.cpp '#include<high/x.h>'
try fails "no blank before the quote" mid/c.cpp '#include"high/x.h"'
try fails "blanks around #" mid/c.cpp $' \t#  include "high/x.h"'
try fails "comment between # and include" mid/c.cpp '#/* why */include "high/x.h"'
try fails "comments around the name" mid/c.cpp '# /**/ include /* a */ <high/x.h> // b'
try fails "comment over lines inside the directive" mid/c.cpp $'#include /* a\n b */ "high/x.h"'
try fails "comment over lines before the #" mid/c.cpp $'/* a\n b */ #include "high/x.h"' \
  'mid/c.cpp:2: mid/ includes high/'
try fails "backslash-continued line" mid/c.cpp $'// first\n#include \\\n  "high/x.h"' 'mid/c.cpp:2: mid/ includes high/'
try fails "continued line split in the word" mid/c.cpp $'#inc\\\nlude <high/x.h>'
try fails "blanks after the backslash" mid/c.cpp $'#include \\  \n<high/x.h>'
try fails "line after a continued line" mid/c.cpp $'int a = 1 + \\\n  2;\n#include "high/x.h"' \
  'mid/c.cpp:3: mid/ includes high/'
try fails "#include_next" mid/c.cpp '#include_next <high/x.h>'
try fails "#import" mid/c.cpp '#import "high/x.h"'
try fails "%: for #" mid/c.cpp '%:include <high/x.h>'
try fails "Windows line ends" mid/c.cpp $'#include "low/a.h"\r\n#include "high/x.h"\r' \
  'mid/c.cpp:2: mid/ includes high/'
try fails "a lone carriage return ends a line" mid/c.cpp $'int a;\r#include "high/x.h"' \
  'mid/c.cpp:2: mid/ includes high/'
try fails "after a string holding /*" mid/c.cpp $'const char* s = "/*";\n#include "high/x.h"' \
  'mid/c.cpp:2: mid/ includes high/'
try fails "after a digit separator" mid/c.cpp $'int n = 1\'0 + \'/*\';\n#include "high/x.h"\nint m = \'*/\';' \
  'mid/c.cpp:2: mid/ includes high/'
try fails "after a raw string over lines" mid/c.cpp $'auto s = R"x(\n" )" \n)x";\n#include "high/x.h"' \
  'mid/c.cpp:4: mid/ includes high/'
try fails "angle brackets skip the file's own folder" side/c.cpp '#include <high/x.h>'
try fails "inside a file that is included" mid/c.cpp '#include "table.def"' 'mid/table.def:1: mid/ includes high/'
try fails "macro name" mid/c.cpp $'#define H "high/x.h"\n#include H' \
  'mid/c.cpp:2: the header of this include is not written out'
try fails "macro name, even of a lower header" mid/c.cpp $'#define L <low/a.h>\n#include L' \
  'mid/c.cpp:2: the header of this include is not written out'
try fails "folder missing from the table" extra/CMakeLists.txt '' 'extra/ is not in'

# Includes down, across and beside, in the same forms.
try passes "quoted, down" mid/c.cpp '#include "low/a.h"'
try passes "angle brackets, down" mid/c.cpp '#include <low/a.h>'
try passes "relative, down" mid/c.cpp '#include "../low/a.h"'
try passes "./ and .., down" mid/c.cpp '#include "./../low/./a.h"'
try passes "through a higher folder and back down" mid/c.cpp '#include <high/../low/a.h>'
try passes "from a subfolder, ../../, down" mid/sub/c.cpp '#include "../../low/a.h"'
try passes "absolute path, down" mid/c.cpp "#include \"$tree/low/a.h\""
try passes "no blank, down" mid/c.cpp '#include<low/a.h>'
try passes "comments, down" mid/c.cpp '# /**/ include /* a */ "low/a.h" // b'
try passes "continued line, down" mid/c.cpp $'#include \\\n  "low/a.h"'
try passes "#include_next, down" mid/c.cpp '#include_next <low/a.h>'
try passes "#import, down" mid/c.cpp '#import "low/a.h"'
try passes "%:, down" mid/c.cpp '%:include <low/a.h>'
try passes "same floor, quoted" mid/c.cpp '#include "side/s.h"'
try passes "same floor, angle brackets" side/c.cpp '#include <mid/m.h>'
try passes "same floor, relative" mid/c.cpp '#include "../side/s.h"'
try passes "same folder" mid/c.cpp '#include "mid/m.h"'
try passes "same folder, relative name" mid/c.cpp '#include "x.h"'
try passes "same folder, from a subfolder" mid/sub/c.cpp '#include "deep.h"'
try passes "same folder, down into a subfolder" mid/c.cpp '#include "sub/deep.h"'
try passes "quoted name found beside the file first" side/c.cpp '#include "high/x.h"'
try passes "top floor includes below" high/c.cpp $'#include "mid/m.h"\n#include <side/s.h>\n#include "../low/a.h"'
try passes "system and library headers" mid/c.cpp \
  $'#include <vector>\n#include <QImage>\n#include <gtest/gtest.h>\n#include <sys/stat.h>\n#include "stdio.h"'
try passes "a name found nowhere" mid/c.cpp '#include "nowhere/x.h"'
try passes "in a line comment" mid/c.cpp '// #include "high/x.h"'
try passes "in a comment over lines" mid/c.cpp $'/*\n#include "high/x.h"\n*/'
try passes "in a string" mid/c.cpp 'const char* s = "#include \"high/x.h\"";'
try passes "in a raw string over lines" mid/c.cpp $'auto s = u8R"(\n#include "high/x.h"\n)";'
try passes "not at the start of a line" mid/c.cpp 'int a; #include "high/x.h"'
try passes "another directive" mid/c.cpp $'#define INCLUDE "high/x.h"\n#includes "high/x.h"'

exit $failed
