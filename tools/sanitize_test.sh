#!/usr/bin/env bash
# Checks sanitize.sh (beside this script) without building anything: a copy
# of it runs in a made-up tree whose build-asan/ holds one test, with a cmake
# that does nothing, and must fail when its pattern matches no test. The
# -R example of its header must match a test of the real build.
# Usage: sanitize_test.sh <build directory>
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
build=${1:?usage: sanitize_test.sh <build directory>}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/tree/tools" "$tmp/tree/build-asan" "$tmp/bin"
cp "$tools/sanitize.sh" "$tmp/tree/tools/"
echo 'add_test(only_test "true")' >"$tmp/tree/build-asan/CTestTestfile.cmake"
printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/cmake"
chmod +x "$tmp/bin/cmake"

failed=0
# try passes|fails PATTERN: runs the copy with -R PATTERN.
try() {
  local want=$1 pattern=$2 got
  if PATH="$tmp/bin:$PATH" MARVOLANT_JOBS=1 bash "$tmp/tree/tools/sanitize.sh" -R "$pattern" \
    >"$tmp/out" 2>&1; then got=passes; else got=fails; fi
  if [ "$got" != "$want" ]; then
    echo "sanitize_test: -R $pattern: sanitize.sh $got, expected: $want" >&2
    sed 's/^/  /' "$tmp/out" >&2
    failed=1
  fi
}
try fails no_such_test
try passes only_test

# The example a developer copies from the header.
example=$(sed -n 's/^#.*tools\/sanitize\.sh -R \([^ ]*\).*/\1/p' "$tools/sanitize.sh" | head -n 1)
if [ -z "$example" ]; then
  echo "sanitize_test: sanitize.sh's header gives no -R example" >&2
  failed=1
else
  # Listed from a folder of its own that takes in the build's tests: ctest -N
  # rewrites the log of the folder it runs in, which the running suite writes.
  mkdir "$tmp/list"
  echo "subdirs([==[$(cd "$build" && pwd)]==])" >"$tmp/list/CTestTestfile.cmake"
  total=$(cd "$tmp/list" && ctest -N -R "$example" | sed -n 's/^Total Tests: *//p')
  if [ "${total:-0}" -eq 0 ]; then
    echo "sanitize_test: the header's example -R $example matches no test in $build" >&2
    failed=1
  fi
fi
exit $failed
