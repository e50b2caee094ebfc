#!/usr/bin/env bash
# Fails when a test of the build is listed without a name of its own: a
# parameterised case named by the printed bytes of its value ("48-byte
# object <...>", addresses that change from run to run) or by its bare
# index ("/3"). Such a name says nothing when the case fails; every
# INSTANTIATE_TEST_SUITE_P gives a name generator instead.
# Usage: check_test_names.sh BUILD_DIR
set -euo pipefail
cd "$1"
list=$(ctest -N)
bad=$(printf '%s\n' "$list" | sed -n 's/^ *Test *#[0-9]*: //p' | grep -E 'byte object|GetParam\(\)|/[0-9]+$' || true)
if [ -n "$bad" ]; then
  echo "tests listed without a name of their own:"
  printf '%s\n' "$bad"
  exit 1
fi
echo "every test case is listed by its name"
